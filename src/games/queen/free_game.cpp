/*
 * Moves the slot between normal and free play as a chain of delayed steps on `root_`. A choice, or
 * the end of its countdown, goes to `take`, which fills the state, and `enterFree` then fades to
 * the free scenery; `finish` leads to the end screen, whose button fades back. Steps wait through
 * `stageAfter`, which drops whatever was still pending. `isFree` has to be right before a fade
 * starts, because `showScenery` reads it at the darkest point to choose the music, the pictures
 * and the ladder.
 */
#include "games/queen/free_game.h"

#include "base/random_source.h"
#include "engine/clips/clip_player.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "games/queen/multiplier_display.h"
#include "services/audio/audio_mgr.h"
#include "services/network/net_mgr.h"

namespace pemo::queen {
namespace {

constexpr int kChoiceSeconds = 30;
constexpr std::string_view kCountdownTimer = "TIME_COUNTDOWN";
/// The label that shows each option's spins.
constexpr std::string_view kOptionLabels[] = {"BitmapFontLabel_2", "BitmapFontLabel_3",
                                              "BitmapFontLabel_1"};

// Seconds.
constexpr float kBeforeFullScreen = 2;
constexpr float kMaskFade = 1;
constexpr float kBeforeFirstSpin = 2.5f;
constexpr float kBeforeNormalPlay = 1;
constexpr float kBeforeTotal = 1;
constexpr float kBannerFade = 0.5f;
constexpr float kBannerStay = 3;
constexpr float kAfterBanner = 1;

}  // namespace

FreeGame::FreeGame(SceneRefs scene, MultiplierDisplay& multiplier, Handlers handlers)
    : QueenComponent(scene), multiplier_(multiplier), handlers_(std::move(handlers)) {
  for (const FreeOption& option : QueenConfig::freeOptions) {
    // The handler keeps a reference to the option, so `freeOptions` has to outlive the button.
    node<Button>(fmt::format("Button_enterfree_start{}", option.times)).onRelease([this, &option] {
      take(option);
    });
  }
  node<Button>("Button_plusfree_start").onRelease([this] { closeBanner(); });
  node<Button>("Button_outfree_getprize").onRelease([this] { backFromFree(); });
}

void FreeGame::offerChoice(int offered) {
  offered_ = offered;
  preload({"queen_enterfree_bg", "queen_option_1", "queen_option_3", "queen_option_6"});
  stageAfter(kBeforeFullScreen, [this] { showChoice(); });
}

void FreeGame::showChoice() {
  showFullScreen(true);
  for (const FreeOption& option : QueenConfig::freeOptions) {
    // `freeIndex` has to lie between 1 and 3. It picks the label by position, so option 1 writes
    // to `BitmapFontLabel_2`.
    showNumber(kOptionLabels[option.freeIndex - 1], option.spinsOf(offered_));
  }
  node<ClipPlayer>("freeSelectAni").play("animation", Loop::yes);
  enterfreeCountdown();
}

void FreeGame::enterfreeCountdown() {
  showNumber("AtlasLabel_Countdown", kChoiceSeconds);
  node("AtlasLabel_Countdown")
      .startTimer(kCountdownTimer, 1, [this, left = kChoiceSeconds]() mutable {
        // With `left` starting at 30, the first 30 ticks show 29 down to 0, and the 31st picks an
        // option at random. The 0 thus stays up for a full second.
        if (left == 0) return take(context_.random.pick(QueenConfig::freeOptions));
        playEffect("queen_tiktok");
        showNumber("AtlasLabel_Countdown", --left);
      });
}

void FreeGame::take(const FreeOption& option) {
  context_.net.sendSyn(req_queen_free_times{.times = option.times});
  state_.option = option;
  // The spins depend on the option and on `offered_`, so `offerChoice` has to come first.
  state_.freeCount = option.spinsOf(offered_);
  node<ClipPlayer>("freeSelectAni").play(fmt::format("animation{}", option.freeIndex));
  enterFree();
}

void FreeGame::enterFree() {
  // With the countdown stopped and the mask over the buttons, no second option can be taken.
  node("AtlasLabel_Countdown").stopTimer(kCountdownTimer);
  state_.isFree = true;
  preload({"queen_bg_free", "Queen_topBg12"});
  switchScene([this] { showFreeScene(); }, kBeforeFirstSpin);
}

void FreeGame::showFreeScene() {
  showScenery();
  playEffect("queen_cannonFree");
  setFreeCount(state_.freeCount);
  showNumber("freeWin", state_.freeTotalMoney);
  showNumber("curfreewin", 0);
  showNumber("free_totalwin", state_.winMoneyToltal);
}

void FreeGame::setFreeCount(int count) {
  // A negative count is kept and shown as 0.
  state_.freeCount = std::max(count, 0);
  showNumber("AtlasLabel_FreeAmount", state_.freeCount);
}

void FreeGame::showBingoFreeAgain(int newSpins) {
  showNumber("AtlasLabel_plusfree", newSpins);
  node("Node_plusfree").setOpacity(0).show().runAction(act::fadeIn(kBannerFade));
  stageAfter(kBannerStay, [this] { closeBanner(); });
}

void FreeGame::closeBanner() {
  node("Node_plusfree").hide();
  // The count comes from the last result, not from adding the new spins to the old count.
  setFreeCount(state_.result.left_free_spins);
  // A press on the button can get here before the banner's 3 seconds are over. Waiting anew drops
  // the automatic closing, so `onReady` does not run twice.
  stageAfter(kAfterBanner, handlers_.onReady);
}

void FreeGame::finish() {
  setFreeCount(0);
  // Cleared while the free scenery is still up. `backFromFree` needs it false to bring the normal
  // scenery back.
  state_.isFree = false;
  preload({"queen_outfree"});
  stageAfter(kBeforeFullScreen, [this] { showEndScreen(); });
}

void FreeGame::showEndScreen() {
  showFullScreen(false);
  showNumber("AtlasLabel_outfree_totalwin", state_.winMoneyToltal);
  node<ClipPlayer>("freeAni").play("animation");
  stageAfter(kBeforeTotal, [this] { node("AtlasLabel_outfree_totalwin").show(); });
}

void FreeGame::backFromFree() {
  preload({"queen_bg", "Queen_topBg"});
  switchScene(
      [this] {
        showScenery();
        handlers_.onCollected();
      },
      kBeforeNormalPlay);
}

void FreeGame::switchScene(std::function<void()> change, float readyAfter) {
  Node& mask = node("Panel_mask").setOpacity(0).show();
  mask.stopAllActions();
  mask.runAction(act::sequence({act::fadeIn(kMaskFade), act::fadeOut(kMaskFade), act::hide()}));
  stageAfter(kMaskFade, std::move(change));
  // Goes to `root_` directly and after `stageAfter`: that call would drop this delay if it came
  // later, and a second `stageAfter` here would drop `change`. Entering is ready after 1 + 2.5 =
  // 3.5 seconds, going back after 1 + 1 = 2.
  root_.after(kMaskFade + readyAfter, handlers_.onReady);
}

void FreeGame::showScenery() {
  const bool isFree = state_.isFree;
  context_.audio.playMusic(musicPath(isFree));
  context_.audio.stopEffect(fanfare_);
  multiplier_.showLadder();
  node("Image_convertfree").hide();
  node<Sprite>("Image_bg").setPicture(picturePath(isFree ? "queen_bg_free" : "queen_bg"));
  node<Sprite>("Image_front").setPicture(picturePath(isFree ? "Queen_topBg12" : "Queen_topBg"));
  node("Image_Free_Header").setVisible(isFree);
  node("down").setVisible(!isFree);
}

void FreeGame::showFullScreen(bool isChoice) {
  node<Sprite>("Image_convertfree")
      .setPicture(picturePath(isChoice ? "queen_enterfree_bg" : "queen_outfree"))
      .show();
  for (const auto name : {"choice", "freeSelectAni"}) node(name).setVisible(isChoice);
  for (const auto name : {"freeAni", "Button_outfree_getprize"}) node(name).setVisible(!isChoice);
  // Hidden for both screens; `showEndScreen` brings it in a second later.
  node("AtlasLabel_outfree_totalwin").hide();
  fanfare_ = playEffect(isChoice ? "queen_enterfree" : "queen_outfree");
}

void FreeGame::preload(std::initializer_list<std::string_view> pictures) const {
  for (const std::string_view name : pictures) {
    context_.stage.renderer().preload(context_.stage.pictures().get(picturePath(name)));
  }
}

void FreeGame::stageAfter(float seconds, std::function<void()> step) {
  // Stops every action on `root_`, so a delay that other code has put there goes too.
  root_.stopAllActions();
  root_.after(seconds, std::move(step));
}

}  // namespace pemo::queen
