/*
 * Turns touches on the bottom bar into changes of the shared `state_` and into spin requests. A
 * touch on start spins the wheel and starts a one-second timer: letting go earlier asks for one
 * spin, while a timer that runs out turns auto play on and asks for the first. Both ways go
 * through `start`, which locks the bar before it calls `requestSpin_`. The bar does not unlock
 * itself afterwards, so its owner has to call `setButtonStatus(true)` or `resetBtnStaues`.
 */
#include "games/queen/control_bar.h"

#include "engine/clips/clip_player.h"
#include "engine/widgets/button.h"
#include "ui/animation/ani.h"

namespace pemo::queen {
namespace {

constexpr float kHoldSeconds = 1;
constexpr float kRingTurnSeconds = 3;
constexpr int kFadedOpacity = 155;
constexpr float kSqueezedScale = 1.1f;
constexpr float kRestingScale = 1.2f;

Action wheelSpin() { return act::rotateBy(1, 1080, ease::powerOut(1.5f)); }
Action wheelStop() { return act::rotateTo(0.1f, 0); }
Action ringSpin() { return act::rotateBy(1.5f, 1260, ease::powerOut(2)); }

}  // namespace

ControlBar::ControlBar(SceneRefs scene, std::function<void()> requestSpin)
    : QueenComponent(scene), requestSpin_(std::move(requestSpin)) {
  wireStart();
  wireBet();
  onSqueeze("Button_speedUp", node("Button_speedUp"), [this] {
    playEffect("queen_click");
    state_.isSpeedUp = !state_.isSpeedUp;
    node("Button_speedUp").setOpacity(state_.isSpeedUp ? kFadedOpacity : Node::kOpaque);
    node("turbo_lamp").setVisible(state_.isSpeedUp);
  });
  node("Image_indicator").runAction(act::repeatForever(act::rotateBy(kRingTurnSeconds, 360)));
}

void ControlBar::wireStart() {
  node<Button>("Button_start").onTouch([this](const Touch& touch) {
    if (touch.phase == TouchPhase::began) pressStart();
    if (touch.phase == TouchPhase::ended) releaseStart();
  });
  onPress("Button_stop", [this] { quickStop(); });
  onPress("Button_auto", [this] { pressAuto(); });
}

void ControlBar::wireBet() {
  node<Button>("Button_add").onRelease([this] { setBetCount(1); });
  node<Button>("Button_del").onRelease([this] { setBetCount(-1); });
  onSqueeze("Button_max", node("Image_max_bg"),
            [this] { setBetCount(static_cast<int>(state_.betList.size())); });
}

void ControlBar::onPress(std::string_view button, std::function<void()> handler) {
  node<Button>(button).onTouch([handler = std::move(handler)](const Touch& touch) {
    if (touch.phase == TouchPhase::began) handler();
  });
}

void ControlBar::onSqueeze(std::string_view button, Node& face, std::function<void()> handler) {
  node<Button>(button).onTouch([&face, handler = std::move(handler)](const Touch& touch) {
    // Any phase but `began` sets the resting scale, so a finger that moves on leaves no squeezed
    // face. `face` is held by reference and has to live as long as the button.
    face.setScale(touch.phase == TouchPhase::began ? kSqueezedScale : kRestingScale);
    if (touch.phase == TouchPhase::ended) handler();
  });
}

void ControlBar::pressStart() {
  node("Image_start").runAction(wheelSpin());
  node("Image_indicator").runAction(ringSpin());
  playStarBurst();
  hold_.stop();
  hold_ = node("Button_start").after(kHoldSeconds, [this] {
    // Auto play goes on before the request, so whoever handles the spin already finds `isAuto`
    // set.
    setAuto(true);
    start();
  });
}

void ControlBar::releaseStart() {
  // No timer runs once auto play has begun or a lock has come during the touch, and then the
  // release must not ask for another spin.
  if (!hold_.isRunning()) return;
  playStarBurst();
  start();
  if (state_.canPay()) node("Button_stop").show();
}

void ControlBar::start() {
  setButtonStatus(false);
  playEffect("queen_start");
  requestSpin_();
}

void ControlBar::quickStop() {
  if (!state_.canPay()) return;
  node("Button_stop").hide();
  state_.rollStopTag = true;
  Node& wheel = node("Image_start");
  // The three turns of `wheelSpin` would work against the turn back to 0, so they are stopped
  // first.
  wheel.stopAllActions();
  wheel.runAction(wheelStop());
}

void ControlBar::pressAuto() {
  playEffect("queen_click");
  setAuto(false);
}

bool ControlBar::stopsAuto(const Touch& touch) {
  if (!state_.isAuto || state_.isFree || !node("Button_auto").contains(touch.position))
    return false;
  pressAuto();
  return true;
}

void ControlBar::playStarBurst() const {
  auto& burst = node<ClipPlayer>("starAni");
  burst.play("animation", [&burst] { burst.hide(); }).show();
}

void ControlBar::setAuto(bool isOn) {
  state_.isAuto = isOn;
  node("Image_auto_bg").setVisible(isOn);
}

void ControlBar::setBetCount(int add) {
  // The index counts from 1, so the top bet equals the list's size. The max button adds that size
  // and relies on the clamp: with 5 bets and index 2, 7 becomes 5.
  state_.betIndex = state_.clampBet(state_.betIndex + add);
  if (state_.betIndex == std::ssize(state_.betList)) {
    Ani::playMaxBetAni(context_.audio, node("allBet"));
  } else {
    playEffect("queen_click");
  }
  setBetString();
}

void ControlBar::setBetString() const {
  showNumber("allBet", state_.totalBet());
  showNumber("singleBet", state_.lineBet());
}

void ControlBar::setButtonStatus(bool isEnabled) {
  // A hold is stopped in a free game too, or it could still turn auto play on after the lock.
  if (!isEnabled) hold_.stop();
  if (!state_.isFree) enableButtons(isEnabled);
}

void ControlBar::resetBtnStaues() {
  setAuto(false);
  node("Button_stop").hide();
  // Goes around the check for a free game in `setButtonStatus`.
  enableButtons(true);
}

void ControlBar::enableButtons(bool isEnabled) {
  for (const auto name : {"Button_start", "Button_add", "Button_del"}) {
    node<Button>(name).setUsable(isEnabled);
  }
  node<Button>("Button_max").setEnabled(isEnabled);
  node("Image_max_bg").setOpacity(isEnabled ? Node::kOpaque : kFadedOpacity);
  node<Sprite>("Image_indicator")
      .setPicture(picturePath(isEnabled ? "queen_star_indictor" : "queen_star_indictor_disable"));
}

}  // namespace pemo::queen
