/*
 * Shows the commission page and lets the player claim yesterday's share. Soon after opening it
 * asks the server for both days' items; the reply fills the sums, the list and the claim button.
 * The reply also sets yesterday_, which claim() tests before sending anything. A claim's answer,
 * good or bad, starts the same request again.
 */
#include "views/bet_rebate/screens.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/rules_page.h"
#include "ui/widgets/tab_strip.h"
#include "views/bet_rebate/rebate_sums.h"

namespace pemo {
namespace {

// The delay between building the page and its first request.
constexpr float kFirstAsk = 0.5f;

/// Today's commission so far, and yesterday's, which can be claimed once.
class LayerBetRebate final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_bet_rebate"}; }

  void updateUI() override {
    // claim() sends its request without a callback, so the answer arrives through this
    // registration.
    messages().regEvent(this, &LayerBetRebate::onClaimed);
    root().after(kFirstAsk, [this] { askForRebate(); });
    regEvent("closeBtn", [this] { dismiss(); });
    regEvent("ruleBtn", [this] { ui().pushOnTopLayer("LayerBetRebateInfo"); });
    tabs_.emplace(*this, "selectBtn", 1, 2, [this](int tab) { selectTab(tab); });
    tabs_->addPages(*this, "title");
    regEvent("sureBtn", [this] { claim(); });
    // Has to follow the emplace above, because selectTab() reaches into tabs_.
    selectTab(1);
  }

 private:
  void askForRebate() {
    net().sendSyn(req_bet_rebate{}, this, &LayerBetRebate::onRebate, Busy::no, IfLost::askAgain);
  }

  void selectTab(int tab) {
    tabs_->select(tab);
    for (const int each : {1, 2})
      node(fmt::format("selectBtn{}", each)).setZOrder(each == tab ? 2 : 1);
  }

  void claim() {
    // What the server said, not what a label shows, decides.
    if (yesterday_ == 0) return toastText("多多游戏才有佣金哦！");
    net().sendSyn(req_rebate_getreward{});
  }

  void onRebate(const notify_bet_rebate& reply) {
    node<Button>("sureBtn").setUsable(reply.has_reward == 0);
    setText("score1", rebate::decimal(rebate::total(reply.today_rebate_item)));
    node<ListView>("list1").removeAllItems();

    yesterday_ = rebate::total(reply.yesterday_rebate_item);
    setText("score2", rebate::decimal(yesterday_));
    auto& list = node<ListView>("list2");
    // This runs again after each claim's answer, and without emptying the list the rows would pile
    // up.
    list.removeAllItems();
    std::size_t rows = 0;
    for (const rebate_item_bet& item : reply.yesterday_rebate_item) {
      // Items without commission take no row and do not use up the limit, so 200 rows can come
      // from more than 200 items.
      if (item.money == 0 || rows == kMostRows) continue;
      auto row = node("cell").clone();
      row->show().findNode<Label>("name").setText(rebate::gameTitle(item.gameType));
      row->findNode<Label>("score").setText(std::to_string(item.money));
      list.pushItem(std::move(row));
      ++rows;
    }
    // Goes by the rows made, so a reply whose items are all zero also shows the notice.
    node("txt_none").setVisible(rows == 0);
    list.refresh();
  }

  void onClaimed(const notify_rebate_getreward& reply) {
    if (reply.result == common_result::common_success) {
      toastText(fmt::format("恭喜您领取佣金{}金币!", reply.money));
      // Takes effect at once, before the reply to the new request sets the button again.
      node<Button>("sureBtn").setUsable(false);
    } else {
      toastText("佣金领取失败：活动已结束或超过领取时间!");
    }
    askForRebate();
  }

  /// Rows beyond it are still counted in the sum.
  static constexpr std::size_t kMostRows = 200;
  // Zero until the first reply, so an early press on the claim button sends nothing.
  unsigned __int128 yesterday_ = 0;
  std::optional<TabStrip> tabs_;
};

}  // namespace

void registerBetRebateScreens(UI& ui) {
  ui.add<LayerBetRebate>("LayerBetRebate");
  ui.add<RulesPage, WidgetName>("LayerBetRebateInfo", {"layer_bet_rebate_info"});
}

}  // namespace pemo
