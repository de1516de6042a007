#include "views/red_packet/screens.h"

#include "base/clock.h"
#include "engine/clips/clip_player.h"
#include "protocol/records/red_packet.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"

namespace pemo {
namespace {

constexpr std::int64_t kSecondsBetweenPresses = 2;
constexpr std::string_view kStored = "已为您存入游戏账户中";

struct Outcome {
  std::string_view toast;
  std::string_view amount;
  std::string_view line;
};

/// The server's refusals, from -3 to -1.
constexpr std::array<Outcome, 3> kRefusals{{
    {"红包已领取", "已领取", kStored},
    {"红包已过期", "已过期", "请在规定时间内领取"},
    {"红包活动已关闭", "已关闭", "红包活动已关闭"},
}};

/// Tears open a red packet that the server holds ready, and shows what was in it.
class LayerHallRedpackMsg final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_redpack"}; }

  void updateUI() override {
    regEvent("Button_chai", [this] { openRedpack(); });
    regEvent("Button_close", [this] { dismiss(); });
    regEvent("Button_close2", [this] { dismiss(); });
  }

 private:
  void openRedpack() {
    const std::int64_t now = context().clock.now();
    if (lastPress_ && now - *lastPress_ < kSecondsBetweenPresses) return;
    net().sendSyn(req_open_red_packet{}, this, &LayerHallRedpackMsg::onOpened);
    ClipPlayer::timelineOf(root()).play("tear");
    lastPress_ = now;
  }

  void onOpened(const notify_open_red_packet& reply) {
    if (reply.money >= -std::ssize(kRefusals) && reply.money < 0) {
      const Outcome& refusal = kRefusals[reply.money + std::ssize(kRefusals)];
      toastText(std::string(refusal.toast));
      return show(refusal.amount, refusal.line);
    }
    // Nothing is said to have been put into the account unless something was.
    if (reply.money <= 0) return show("0", "很遗憾，这个红包是空的");
    show(std::to_string(reply.money), kStored);
  }

  void show(std::string_view amount, std::string_view line) const {
    setText("Text_num", amount);
    setText("label1", line);
  }

  std::optional<std::int64_t> lastPress_;
};

/// What the red packets are. It can stand in a chain of pop-ups.
class LayerHallRedpackInfo final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_redpack_info"}; }

  void updateUI() override {
    regEvent("closeBtn", [this] { dismiss(); });
  }
};

}  // namespace

void registerRedPacketScreens(UI& ui) {
  ui.add<LayerHallRedpackMsg>("layer_hall_redpack_msg");
  ui.add<LayerHallRedpackInfo>("layer_hall_redpack_info");
}

}  // namespace pemo
