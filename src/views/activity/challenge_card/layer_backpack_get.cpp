/*
 * Tells of a gained card, with the text for a login or for an invite, and offers the way to the
 * bag. The reason comes in through the constructor; registration names login, and
 * LayerActivityQueen passes invite.
 */
#include "services/audio/audio_mgr.h"
#include "services/session/user_data.h"
#include "ui/animation/ani.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/activity/challenge_card/screens.h"

namespace pemo {
namespace {

constexpr int kForLogin = 1;
constexpr int kForInvite = 2;
constexpr float kCloseAfter = 0.5f;

/// Tells the player that a card has been put into the bag, for logging in or for an invite.
class LayerBackpackGet final : public UIBase {
 public:
  LayerBackpackGet(Context& context, int reason) : UIBase(context), reason_(reason) {}
  WidgetName getWidgetName() const override { return {"layer_backpack_get"}; }

  void updateUI() override {
    // Cleared as the screen is set up, not when it closes.
    user().getUserData().isGetNewCard = false;
    node("node_txtlogin").setVisible(reason_ == kForLogin);
    node("node_txtinvite").setVisible(reason_ == kForInvite);
    regEvent("btn_backpack", [this] { ui().pushOnTopLayer("LayerBackpack"); });
    regEvent("btn_close", [this] {
      // Only the first press counts; later ones fall within the half second given to the
      // animation.
      if (std::exchange(closing_, true)) return;
      Ani::playMaxBetAni(audio(), node("label_backpack"));
      after(kCloseAfter, [this] { close(); });
    });
  }

 private:
  int reason_;
  bool closing_ = false;
};

}  // namespace

void addLayerBackpackGet(UI& ui) { ui.add<LayerBackpackGet, int>("LayerBackpackGet", kForLogin); }

}  // namespace pemo
