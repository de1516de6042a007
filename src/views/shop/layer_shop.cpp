/*
 * Runs the shop screen, where coin packs and agents' cards are two pages of one panel. updateUI()
 * uses the agent list held in the session while it is fresh and otherwise asks the server; both
 * ways end in build(), which makes the two views, and showPage() then switches between them.
 * Agents go from the received list to kept_, through order() to shown_, and from there onto cards.
 * Store purchase events take a separate path to the server, and its reply or a failure closes the
 * purchase overlay.
 */
#include "views/shop/layer_shop.h"

#include <algorithm>
#include <iterator>

#include "base/random_source.h"
#include "base/time_ex.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "platform/host_bridge.h"
#include "services/config/settings.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/boxes/boxes.h"
#include "ui/builders.h"
#include "ui/busy_overlay.h"
#include "ui/list_refresh.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/head_picture.h"
#include "views/shop/agent_order.h"
#include "views/shop/screens.h"

namespace pemo {
namespace {

constexpr std::string_view kWait = "LayerShop";
constexpr std::string_view kPurchaseWait = "iap_purchase";

/// Only a web page may come of a pay link; anything else the browser would open is refused.
bool isWebAddress(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

// The returned function keeps a reference to the random source, which must therefore outlive it.
AgentOrder::Draw drawsOf(RandomSource& random) {
  return [&random](int low, int high) { return random.between(low, high); };
}

}  // namespace

void LayerShop::updateUI() {
  regEvent("Button_close", [this] { close(); });
  regEvent("Button_jbyj", [this] { ui().pushOnTopLayer("LayerJbyj"); });
  node("Panel_Touch").hide();
  goods_.emplace(*this);
  context().busy.LoadingUIMgr.show(std::string(kWait));

  // A reference into the session, so the time set below still counts at the next opening. With no
  // stored list the server is asked whatever the time, as build() reads the list unchecked.
  auto& lastRequest = user().listRequests.agents;
  if (isListStale(context().time, lastRequest) || !user().getUserData().weixins) {
    lastRequest = context().time.getNow();
    net().sendSyn(req_agent_list2{}, this, &LayerShop::onAgents, Busy::no, IfLost::askAgain);
  } else {
    build();
  }
}

void LayerShop::viewEnter() {
  events().regEvent(this, &LayerShop::onPurchased);
  events().regEvent(this, &LayerShop::onPurchaseFailed);
}

// The screen can be left before the agents have come, and build() has then not closed the wait
// overlay. goods_ must be filled by now, so updateUI() has to come first.
void LayerShop::viewExit() {
  goods_->retire();
  context().busy.LoadingUIMgr.close(std::string(kWait));
}

/// Only the answer to the shop's own request builds it; a list that comes once it stands, asked
/// for by nobody on this screen, changes nothing.
void LayerShop::onAgents(const notify_agent_list2& reply) {
  if (page_ != Page::building) return;
  user().getUserData().weixins = reply;
  build();
}

void LayerShop::build() {
  Node& area = node("Panel_1");
  kept_ = AgentOrder::uniqueByNickname(user().getUserData().weixins->agent_list);
  shown_ = order();

  // The panel takes over the view and goodsView_ only points to it; with nothing to sell it stays
  // null, which showPage() reads as an empty page.
  if (auto view = goods_->build(area.size())) {
    goodsView_ = &area.addChild(std::move(view));
    goodsView_->hide();
  }
  context().busy.LoadingUIMgr.close(std::string(kWait));

  node("Button_dl").show();
  buildAgentCards();

  // page_ is still building here, so this is not taken for a repeat, and buildAgentCards() has
  // left its view hidden until now. The page buttons get their handlers only afterwards, when both
  // views are settled.
  showPage(Page::agents);
  regEvent("Button_sc", [this] { showPage(Page::goods); });
  regEvent("Button_dl", [this] { showPage(Page::agents); });
  regEvent("Button_refresh", [this] { refresh(); });
  // Comes after showPage(), which sets Text_none by its own rule and would undo this.
  if (user().getUserData().show_rank < 1) {
    node("Text_none").show();
    area.hide();
  }
}

/// One card for each agent shown, in a view of their own that replaces any earlier one.
void LayerShop::buildAgentCards() {
  Node& area = node("Panel_1");
  // The pointer is cleared because getScrollView() may give no new view, and it would then point
  // to the removed one.
  if (agentsView_) {
    agentsView_->removeFromParent();
    agentsView_ = nullptr;
  }
  CommonFunc::Cells cards;
  const Node& cardTemplate = node("Panel_cell_dl");
  for (const agent_item2& agent : shown_) {
    auto card = cardTemplate.cloneAs<Widget>();
    fillAgent(card->setName("agent").show(), agent);
    cards.push_back(std::move(card));
  }
  const CommonFunc::CellGrid grid{
      .perLine = 4, .margin = 10, .gapAcross = 2, .gapAlong = 20, .onClick = [](Widget&) {}};
  if (auto view = CommonFunc::getScrollView(area.size(), std::move(cards), grid)) {
    agentsView_ = &area.addChild(std::move(view));
    agentsView_->setVisible(page_ == Page::agents);
  }
  // On the goods page Text_none speaks for the coin packs, so it is left alone.
  if (page_ == Page::agents) node("Text_none").setVisible(agentsView_ == nullptr);
}

void LayerShop::appendAgents(std::vector<agent_item2> agents) {
  std::ranges::move(AgentOrder::dealt(std::move(agents), drawsOf(context().random)),
                    std::back_inserter(shown_));
  buildAgentCards();
}

std::vector<agent_item2> LayerShop::order() {
  return AgentOrder::rankSort(kept_, settings().favouredAgentId, drawsOf(context().random));
}

void LayerShop::fillAgent(Node& card, const agent_item2& agent) {
  card.findNode<Label>("Text_dl").setText(agent.nickname);
  setHeadPicture(card.findNode("img_head"), agent.head_icon);
  // The handler holds its own copy of the agent, as refresh() replaces shown_ and appendAgents()
  // may move its elements.
  regEvent(card.findNode<Widget>("btn_add"),
           [this, agent] { ui().pushOnTopLayer("LayerPlayerOtherInfo", uiac::ac1, agent); });
}

void LayerShop::showPage(Page page) {
  if (page == page_) return;
  page_ = page;
  const bool goods = page == Page::goods;
  node<Button>("Button_sc").setUsable(!goods);
  node<Button>("Button_dl").setUsable(goods);
  if (goodsView_) goodsView_->setVisible(goods);
  if (agentsView_) agentsView_->setVisible(!goods);
  node("Text_none").setVisible(goods ? goodsView_ == nullptr : agentsView_ == nullptr);
  node("Button_refresh").setVisible(!goods);
  node("Button_jbyj").setVisible(!goods);
}

/// Deals the agents out again into the cards there are.
void LayerShop::refresh() {
  if (!agentsView_) return;
  shown_ = order();
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    // Cards are looked up by tags from 1, so shown_[0] goes to tag 1; an agent without a card is
    // passed over.
    if (Node* card = agentsView_->content().childByTag(static_cast<int>(i) + 1)) {
      fillAgent(*card, shown_[i]);
    }
  }
}

void LayerShop::onPayLink(const PayLink& link) {
  if (link.code == PayLink::kReady && isWebAddress(link.data.payUrl)) {
    context().host.openURL(link.data.payUrl);
  } else if (link.code == PayLink::kReady) {
    tipText("支付链接无效");
  } else {
    tipText(link.message);
  }
  node("Panel_Touch").hide();
}

void LayerShop::onPurchased(const event::iap_success& purchase) {
  context().log.print("store purchase {} {}", purchase.productIdentifier,
                      purchase.transactionIdentifier);
  // The receipt goes out as the order number. The purchase overlay is not closed here but in
  // onPayReward(), once the server has answered.
  net().sendSyn(req_pay_reward{.order_no = purchase.transactionReceipt}, this,
                &LayerShop::onPayReward);
}

void LayerShop::onPayReward(const notify_pay_reward& reply) {
  tip(reply.result == common_result::common_success ? "tip_iap_1" : "tip_iap_4");
  context().busy.LoadingUIMgr.close(std::string(kPurchaseWait));
}

void LayerShop::onPurchaseFailed(const event::iap_fail& failure) {
  if (failure.code == 0) {
    tip("tip_iap_3");
  } else if (failure.code == 1) {
    tipText(failure.description);
  } else {
    tip("tip_iap_2");
  }
  context().busy.LoadingUIMgr.close(std::string(kPurchaseWait));
}

void addLayerShop(UI& ui) { ui.add<LayerShop>("LayerShop"); }

}  // namespace pemo
