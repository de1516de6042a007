#include <array>

#include "engine/widgets/button.h"
#include "protocol/records/welfare.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/boxes/boxes.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/coin_shower.h"
#include "views/activity/relief/screens.h"

namespace pemo {
namespace {

constexpr int kDrawn = 0;
constexpr int kNeedsVip = 1;

/// What each refusal after the first says; the first asks whether to become a VIP.
constexpr std::array<std::string_view, 3> kRefusals{
    "不符合最小金币领取限制", "今日救济金已达到领取上限，请明日再来。", "代理不能领取救济金"};

/// Relief coins for a player who is short of them. The server decides whether and how much.
class LayerRelieve final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_relieve"}; }

  void updateUI() override {
    regEvent("closeBtn", [this] { close(); });
    regEvent("getBtn", [this] { askForRelief(); });
    askForInfo();
    events().regEvent<event::reconnect_success>(this, &LayerRelieve::onReconnected);
  }

 private:
  Button& getBtn() const { return node<Button>("getBtn"); }
  void rearm() { getBtn().setUsable(true); }

  void askForInfo() {
    net().sendSyn(req_help_money_info{.role_id = user().getRoleID()}, this,
                  &LayerRelieve::notify_help_money_info, Busy::no, IfLost::askAgain);
  }

  /// A draw that the line took gets no reply, though the server may have paid it: the button
  /// comes back with the server's answer to the info.
  void onReconnected() {
    if (std::exchange(drawing_, false)) askForInfo();
  }

  void askForRelief() {
    getBtn().setUsable(false);  // One press, one draw: the reply gives the button back.
    drawing_ = true;
    net().sendSyn(req_help_money_draw{.role_id = user().getRoleID()}, this,
                  &LayerRelieve::notify_help_money_draw);
  }

  void notify_help_money_info(const pemo::notify_help_money_info&) { rearm(); }

  void notify_help_money_draw(const pemo::notify_help_money_draw& reply) {
    drawing_ = false;
    rearm();
    if (reply.status == kDrawn)
      return celebrateCoins(*this, reply.score, "res/hall/activity/reward", node("coins"));
    if (reply.status == kNeedsVip) {
      context().boxes.box.showDefaultUI("您还不是尊享用户，是否成为尊享用户呢？",
                                        whileAlive(*this, [this](bool sure) {
                                          if (sure) ui().pushOnTopLayer("LayerZxfw");
                                        }));
      return;
    }
    const auto reason = reply.status - kNeedsVip - 1;
    if (reason < 0 || reason >= std::ssize(kRefusals)) return tipText("领取失败，请稍后再试");
    toastText(std::string(kRefusals[reason]));
  }

  bool drawing_ = false;  ///< A draw has gone out, and its reply has yet to come.
};

}  // namespace

void addLayerRelieve(UI& ui) { ui.add<LayerRelieve>("LayerRelieve"); }

}  // namespace pemo
