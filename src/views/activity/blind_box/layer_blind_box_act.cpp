#include "engine/clips/clip_player.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "protocol/records/blind_box.h"
#include "services/audio/audio_mgr.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "views/activity/blind_box/blind_box.h"
#include "views/activity/blind_box/screens.h"

namespace pemo {
namespace {

std::string_view refusalOf(int result) {
  switch (result) {
    case -2:
      return "没有可领的奖励";
    case -3:
      return "活动已结束";
    case -4:
      return "代理不能参加该活动";
    default:
      return "未知错误，请联系客服";
  }
}

/// Opens the box that waits for the player and shows its prize.
class LayerBlindBoxAct final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_SurpBlindBoxAct"}; }

  void updateUI() override {
    regEvent("closeBtn", [this] {
      // Only a claimed box has a result to show.
      if (prize_) return finish();
      close();
    });
    regEvent("Button_get", [this] {
      node<Button>("Button_get").setUsable(false);  // One press, one claim.
      claiming_ = true;
      net().sendSyn(req_manghe_getreward{}, this, &LayerBlindBoxAct::regMsgGetBlindBox);
    });
    node("Node_get").hide();
    box_ = &node("Node_act").add<ClipPlayer>("res/hall/SurpBlindBox/anim/manghekaiqi.json");
    box_->play("animation", Loop::yes);
    // What the opening shows first is decoded now, so that it does not halt the opening.
    for (Node* hidden : {static_cast<Node*>(box_), &node("Node_get")}) {
      hidden->visitAll([this](Node& each) {
        if (const auto* picture = dynamic_cast<const Sprite*>(&each))
          stage().renderer().preload(picture->picture());
        return false;
      });
    }
    events().regEvent<event::reconnect_success>(this, &LayerBlindBoxAct::rearm);
  }

 private:
  /// A claim that the line took gets no reply, though the server may have opened the box: the box
  /// is offered again while it waits, and once opened gives way to the result.
  void rearm() {
    if (!std::exchange(claiming_, false) || prize_) return;
    askedForBox_ = true;
    net().sendSyn(req_manghe_info{}, this, &LayerBlindBoxAct::onInfo, Busy::no, IfLost::askAgain);
  }

  void onInfo(const notify_manghe_info& info) {
    if (!std::exchange(askedForBox_, false) || prize_ || claiming_) return;  // The hall's, say.
    if (info.has_reward == 0) return finish();
    node<Button>("Button_get").setUsable(true);
  }

  void regMsgGetBlindBox(const notify_manghe_getreward& reply) {
    claiming_ = false;
    if (reply.result != 0) {
      toastText(std::string(refusalOf(reply.result)));
      if (!prize_) close();
      return;
    }
    if (prize_) return;  // A box opens once.
    prize_ = reply.get_money;
    node("Button_get").hide();
    audio().playEffect("res/hall/huodong/box_open");
    box_->play("animation2", [this] { finish(); });
    node("Node_get").show();
    setText("money", std::to_string(reply.get_money));
  }

  /// Gives way to the result, once, whether the box has finished opening or the player closes.
  void finish() {
    if (std::exchange(finished_, true)) return;
    openBlindBoxResult(*this, prize_);
    close();
  }

  ClipPlayer* box_ = nullptr;
  bool finished_ = false;
  bool claiming_ = false;     ///< A claim has gone out, and its reply has yet to come.
  bool askedForBox_ = false;  ///< Since the line took a claim, or its reply.
  BlindBoxPrize prize_;       ///< Once the box opens.
};

}  // namespace

void addLayerBlindBoxAct(UI& ui) { ui.add<LayerBlindBoxAct>("layer_SurpBlindBoxAct"); }

}  // namespace pemo
