/*
 * Runs the red-packet page from the pick to the server's reply. updateUI() lays an invisible
 * button over each idling packet, and the first touch goes through choose(), which plays the
 * burst, shows the amount and reveals the collect button. collect() then plays the coin clip and
 * sends the reward request when it ends, and the reply closes the page, leading to the result page
 * unless it was refused. current_ carries the opened packet from one step to the next, while
 * chosen_ and collecting_ turn away repeated touches.
 */
#include <array>

#include "engine/clips/clip_player.h"
#include "engine/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "protocol/records/red_packet.h"
#include "services/audio/audio_mgr.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/activity/fllm/dragon_backdrop.h"
#include "views/activity/fllm/screens.h"

namespace pemo {
namespace {

constexpr int kPackets = 3;
constexpr Size kPacketTouch{200, 260};
constexpr Vec2 kPacketTouchAt{0, 135};
constexpr Vec2 kAmountAt{0, 300};
constexpr float kAmountScale = 0.3f;
constexpr Size kDigitCell{72, 87};
constexpr float kCollectGuardSeconds = 5;
constexpr int kRefused = 1;
constexpr std::string_view kPacketClip = "res/hall/huodong/fllm/DWJ_redpacket.json";

/// The bonus of a top-up: the player picks one of three red packets, which bursts to show the
/// amount, and collects it.
class LayerActivityFllmMain final : public UIBase {
 public:
  LayerActivityFllmMain(Context& context, std::int64_t amount) : UIBase(context), amount_(amount) {}
  WidgetName getWidgetName() const override { return {"layer_activity_fllm_main"}; }

  void updateUI() override {
    // Hidden until a packet has burst, because collect() plays its coin clip on current_, which is
    // the dragon until then.
    node("CollectButton_2").hide();
    coverScreen(node("Background_Dragon_1"), context().stage.visibleSize());
    current_ = &node("dragon").add<ClipPlayer>("res/hall/huodong/fllm/chinesedragon_ani.json");
    current_->play("animation_dragon", Loop::yes);
    for (int i = 1; i <= kPackets; ++i) {
      Node& holder = node(fmt::format("redPacket{}", i));
      packets_[i - 1] = &holder.add<ClipPlayer>(kPacketClip);
      packets_[i - 1]->play("animation1_1_idle", Loop::yes);
      auto& touch = holder.add<Button>();  // Invisible: the packet shows through.
      touch.setName("packet_touch");
      touch.setSize(kPacketTouch);
      touch.setAnchor({0.5f, 0.5f}).setPosition(kPacketTouchAt);
      touch.onRelease([this, i] { choose(i); });
    }
    regEvent("CollectButton_2", [this] { collect(); });
  }

 private:
  void choose(int packet) {
    // The first pick is final: chosen_ is not reset, so touches on the other packets do nothing.
    // Packets count from 1 to match the node names, hence the index packet - 1.
    if (chosen_) return;
    chosen_ = packet;
    ClipPlayer& opened = *packets_[packet - 1];
    audio().playEffect("res/hall/huodong/packet_burst");
    opened.play("animation1_2_open", [this, &opened, packet] {
      node("CollectButton_2").show();
      Node& holder = node(fmt::format("redPacket{}", packet));
      auto& plate = holder.add<Sprite>("res/hall/huodong/fllm/amount_plate.png");
      auto& amount = holder.add<Label>();
      amount.setName("amount");
      amount.setDigitAtlas("res/font/shuzi2.png", kDigitCell).setText(std::to_string(amount_));
      amount.setScale(kAmountScale).setPosition(kAmountAt);
      // The plate holds the digits with a margin, however many there are.
      constexpr float kMargin = 48;
      // Label size is taken unscaled, so it is multiplied by the label's scale first: digits 360
      // wide give 360 * 0.3 + 48 = 156, and a plate 200 wide is scaled to 0.78. The height stays
      // as drawn.
      plate.setPosition(kAmountAt).setScale(
          {(amount.size().width * kAmountScale + kMargin) / plate.size().width, 1});
      current_ = &opened;
    });
  }

  void collect() {
    if (collecting_) return;
    collecting_ = true;
    current_->play("animation1_3_fly_coins", [this] {
      net().sendSyn(req_fllm_reward{}, this, &LayerActivityFllmMain::notify_fllm_reward, Busy::yes);
    });
    // The guard runs from the press, not from the reply, so the button works again after five
    // seconds even if no reply comes.
    after(kCollectGuardSeconds, [this] { collecting_ = false; });
  }

  void notify_fllm_reward(const pemo::notify_fllm_reward& reply) {
    // A single code means refusal; any other value goes on to the result page.
    if (reply.rlt == kRefused) {
      toastText("领取失败，请联系客服!");
      return close();
    }
    // Fetched before close(), so that opening the next page does not go through this one after it
    // has been closed.
    UIMgr& layers = ui();
    close();
    layers.pushOnTopLayer("LayerActivityFllmRusult");
  }

  std::int64_t amount_;
  std::array<ClipPlayer*, kPackets> packets_{};
  ClipPlayer* current_ = nullptr;
  std::optional<int> chosen_;
  bool collecting_ = false;
};

}  // namespace

void addLayerActivityFllmMain(UI& ui) {
  // The registered argument type has to match the amount that the constructor takes.
  ui.add<LayerActivityFllmMain, std::int64_t>("LayerActivityFllmMain");
}

}  // namespace pemo
