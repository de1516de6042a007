#include <array>
#include <deque>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "platform/host_bridge.h"
#include "protocol/records/task.h"
#include "protocol/records/vip.h"
#include "protocol/records/welfare.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/photo_toast.h"
#include "ui/screen_registry.h"
#include "ui/share_poster.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/row_list.h"
#include "views/activity/hub/screens.h"
#include "views/activity/hub/task_order.h"

namespace pemo {
namespace {

constexpr int kTabs = 8;
constexpr int kTaskTab = 5;
/// The tab of the register-and-get-coins offer, which a player with a bound phone has no use for.
constexpr int kRegisterTab = 0;

// The tab column; the offered tabs close up from the top.
constexpr float kTabX = 148.06f;
constexpr float kFirstTabY = 736.59f;
constexpr float kTabStep = 92.7f;
constexpr Vec2 kOutOfSight{-2444.56f, 471.80f};
constexpr Vec2 kShortColumnAt{8.60f, -38.09f};
constexpr Size kShortColumn{285, 755};

// `is_time_out` of the invite reply.
constexpr int kNotVip = 1;
constexpr int kVipExpired = 2;

/// Which tab's dot each element of `red_point_array` lights: bet rebate, bet ranking, sign-in,
/// relief.
constexpr std::array kDotTabs{3, 4, 5, 6};

/// A button on a panel and the screen that it opens over the hub.
struct Offer {
  std::string_view button, screen;
};
constexpr std::array kOffers{Offer{"btn_vipDetails", "LayerActivityViptequan"},
                             Offer{"btn_zunxiang", "LayerActivityViptequan"},
                             Offer{"btn_sign_in", "Layer_reg_giveAwayCoins"},
                             Offer{"btn_zysc", "LayerBetRebate"},
                             Offer{"btn_zxfl", "LayerZxfw"},
                             Offer{"fh_btn", "LayerHallSuggest"},
                             Offer{"btn_lh", "LayerRankLh"},
                             Offer{"btn_qd", "LayerDaySignIn"},
                             Offer{"btn_jiujijin", "LayerRelieve"},
                             Offer{"btn_alms", "LayerRelieve"},
                             Offer{"Button_wx", "LayerShare"}};

std::string twoDigits(int value) { return fmt::format("{:02}", value); }

/// The hall's standing offers on eight tabs, the player's invite count and VIP expiry, the share
/// link as QR codes, and the in-game tasks with their rewards.
class LayerActivityMain final : public UIBase {
 public:
  LayerActivityMain(Context& context, std::optional<int> firstTab)
      : UIBase(context), firstTab_(firstTab) {}
  WidgetName getWidgetName() const override { return {"layer_activity_main"}; }

  void updateUI() override {
    regEvent("btn_close", [this] { close(); });
    rowTemplate_ = &node("item");  // Before the rows, which share its name.
    buildTabColumn();
    updatePanel(firstTab_.value_or(user().isMobileRegist() ? 1 : kRegisterTab));
    for (const Offer& offer : kOffers) {
      regEvent(offer.button, [this, &offer] { ui().pushOnTopLayer(offer.screen); });
    }
    regEvent("Button_url", [this] {
      if (!link_) return toastText(std::string(Share::kNotReady));
      node("qrCodeLayer").show();
    });
    regEvent("Button_closeQrNode", [this] { saveQrLayer(); });
    showLink();
    net().sendSyn(req_invite_time_out2{}, this, &LayerActivityMain::notify_invite_time_out,
                  Busy::no, IfLost::askAgain);
    net().sendSyn(req_get_red_point{}, this, &LayerActivityMain::notifyGetRedpoint, Busy::no,
                  IfLost::askAgain);
    events().regEvent<event::reconnect_success>(this, &LayerActivityMain::rearmClaims);
  }

 private:
  bool isOffered(int tab) const { return tab != kRegisterTab || !user().isMobileRegist(); }
  Button& tabButton(int tab) const { return node<Button>(fmt::format("switch_{}", tab)); }

  void buildTabColumn() {
    if (user().isMobileRegist()) {
      node("btnPanel").setPosition(kShortColumnAt);
      node<ScrollView>("ScrollView_1").setContentSize(kShortColumn);
    }
    int shown = 0;
    for (int tab = 0; tab < kTabs; ++tab) {
      Button& button = tabButton(tab);
      button.setVisible(isOffered(tab));
      button.setPosition(isOffered(tab) ? Vec2{kTabX, kFirstTabY - kTabStep * shown++}
                                        : kOutOfSight);
      regEvent(button, [this, tab] { updatePanel(tab); });
    }
  }

  /// A tab that is not offered, or no tab at all, leaves every panel hidden.
  void select(int tab) {
    for (int j = 0; j < kTabs; ++j) {
      node(fmt::format("panel_{}", j)).setVisible(j == tab && isOffered(j));
      tabButton(j).setUsable(j != tab || !isOffered(j));
    }
  }

  void updatePanel(int tab) {
    select(tab);
    if (tab == kTaskTab) req_game_task_list();
  }

  void showLink() {
    link_ = Share::flagLink(context());
    node("Text_noLink").setVisible(!link_);
    if (!link_) return;
    for (const std::string_view holder : {"urlNode", "urlNode2"})
      Share::createUrl(node(holder), *link_);
  }

  void saveQrLayer() {
    Button& save = node<Button>("Button_closeQrNode");
    save.setUsable(false);
    context().host.saveScreenToPhoto(whileAlive(*this, [this, &save](PhotoResult result) {
      if (const auto message = photoToast(result, "已保存到相册")) toastText(*message);
      save.setUsable(true);
      node("qrCodeLayer").hide();
    }));
  }

  void notify_invite_time_out(const notify_invite_time_out2& reply) {
    setText("friend_num", std::to_string(reply.invite_count));
    if (reply.is_time_out == kNotVip) return;
    const stime& until = reply.time_out;
    setText("vip_time", reply.is_time_out == kVipExpired
                            ? "您的VIP已过期"
                            : fmt::format("{}-{}-{} {}:{}:{}", until.year, twoDigits(until.month),
                                          twoDigits(until.day), twoDigits(until.hour),
                                          twoDigits(until.minute), twoDigits(until.second)));
  }

  void notifyGetRedpoint(const notify_get_red_point& reply) {
    const auto& dots = reply.red_point_array;
    for (std::size_t k = 0; k < kDotTabs.size(); ++k) {
      tabButton(kDotTabs[k]).findNode("red").setVisible(k >= dots.size() || dots[k] != 0);
    }
  }

  void req_game_task_list() {
    net().sendSyn(pemo::req_game_task_list{}, this, &LayerActivityMain::notify_game_task_list,
                  Busy::no, IfLost::askAgain);
  }

  void notify_game_task_list(const pemo::notify_game_task_list& reply) {
    auto& list = node<ListView>("ListView_1");
    list.setScrollBarEnabled(false);
    node("Text_noTask").setVisible(reply.game_task_list.empty());
    if (reply.game_task_list.empty()) return list.removeAllItems();
    fillRows(list, *rowTemplate_, hub::sortedTasks(reply.game_task_list),
             [this](Node& row, const game_task_data& task, std::size_t) { createRow(row, task); });
  }

  void createRow(Node& row, const game_task_data& task) {
    const int game = static_cast<int>(task.game_type);
    row.findNode<Label>("label").setText(task.task_desc);
    row.findNode<Sprite>("spr_icon").setPicture(fmt::format("res/hall/activity/icon_{}.png", game));
    row.findNode<Label>("gold").setText(std::to_string(task.task_reward));
    row.findNode<LoadingBar>("LoadingBar_task").setPercent(hub::taskPercent(task));
    row.findNode<Label>("label_progress")
        .setText(fmt::format("{}/{}", task.cur_count, task.total_count));
    auto& get = row.findNode<Button>("Button_get");
    auto& go = row.findNode<Button>("Button_go");
    get.setVisible(task.status == hub::kRewardReady);
    go.setVisible(task.status == hub::kInProgress);
    row.findNode("Button_end")
        .setVisible(task.status != hub::kRewardReady && task.status != hub::kInProgress);
    regEvent(get, [this, &get, id = task.task_id] {
      get.setUsable(false);  // One press, one claim: until the reply.
      claiming_.emplace_back(get);
      net().sendSyn(req_game_task_draw{.task_id = id}, this,
                    &LayerActivityMain::notify_game_task_draw);
    });
    regEvent(go, [this, game] {
      close();
      events().sendEvent(event::goGameEventy{.game_type = game});
    });
  }

  /// Claims that the line took get no reply, though the server may have paid them: the rows are
  /// drawn as the server has them, and what it has not paid is offered again.
  void rearmClaims() {
    if (claiming_.empty()) return;
    claiming_.clear();
    req_game_task_list();
  }

  void notify_game_task_draw(const pemo::notify_game_task_draw& reply) {
    Weak<Button> pressed;
    if (!claiming_.empty()) {
      pressed = claiming_.front();
      claiming_.pop_front();
    }
    if (reply.status != 0) {
      toastText("领取奖励失败");
      // The rows stand as they were; the refused one may be tried again.
      if (pressed) pressed->setUsable(true);
      return;
    }
    toastText(fmt::format("恭喜您获得{}金币！", reply.score));
    req_game_task_list();  // Its reply rebuilds the rows.
  }

  std::optional<int> firstTab_;
  std::optional<std::string> link_;
  const Node* rowTemplate_ = nullptr;
  /// The claim buttons pressed, in the order in which their replies come.
  std::deque<Weak<Button>> claiming_;
};

}  // namespace

void addLayerActivityMain(UI& ui) {
  ui.add<LayerActivityMain, std::optional<int>>("LayerActivityMain");
}

}  // namespace pemo
