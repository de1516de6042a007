/*
 * Shows a player's seat and runs its countdown. `showTimer` picks who keeps the time: the ring,
 * through an action that calls `onTimerUpdate` each frame, or the owner's number node. Just one of
 * the two gets the callbacks, even when both are shown. Starting a countdown first stops the
 * ring's earlier one and clears its callbacks.
 */
#include "ui/widgets/ui_player_head.h"

#include <array>
#include <cmath>

#include "base/error.h"
#include "base/num_ex.h"
#include "engine/scheduler.h"
#include "engine/widgets/label.h"
#include "engine/widgets/radial_progress.h"
#include "engine/widgets/sprite.h"
#include "ui/animation/ani.h"
#include "ui/common_func.h"

namespace pemo {
namespace {

constexpr int kDownTag = 999;
constexpr float kHintFrameSeconds = 0.3f;
constexpr float kColorChangeSeconds = 0.3f;

/// The ring's colour from a share of the time on.
struct ColorStep {
  double elapsed;
  Color color;
};
// The shares must ascend from 0, as `changeColor` walks them in order. A countdown of 20 seconds
// changes colour after about 8 and 15 seconds.
constexpr std::array<ColorStep, 3> kColorSteps{
    {{0, {117, 248, 1}}, {0.4, {253, 151, 32}}, {0.75, {219, 55, 28}}}};

// Rounds up, so a second that has begun still counts. The slack comes off first, so that a value a
// hair above a whole number does not count as the next one.
int wholeSeconds(double left) { return static_cast<int>(std::ceil(left - kTimeSlack)); }

}  // namespace

PlayerHead::PlayerHead(Stage& stage, std::function<void()> callFunc)
    : Node(stage),
      headLayer_(addChild(CommonFunc::loadWidgetByName(
          stage, fmt::format("res/common/layout/{}", getWidgetName())))),
      textName_(headLayer_.findNode<Label>("text_name")),
      textGold_(headLayer_.findNode<Label>("text_gold")),
      imagePlayer_(headLayer_.findNode<Sprite>("image_player")),
      imageTalk_(headLayer_.findNode("image_talk")) {
  headLayer_.findNode<Widget>("panel").onRelease([callFunc = std::move(callFunc)] {
    if (callFunc) callFunc();
  });
}

void PlayerHead::setName(std::string_view name) { textName_.setText(name); }

const std::string& PlayerHead::getName() const { return textName_.text(); }

void PlayerHead::setGold(std::string_view gold) { textGold_.setText(gold); }

std::optional<double> PlayerHead::getGold() const { return NumEx::parseNumber(textGold_.text()); }

void PlayerHead::setHeadPic(std::string_view picPath) {
  if (!picPath.empty()) imagePlayer_.setPicture(picPath);
}

void PlayerHead::setTalkShow(bool bShow) { imageTalk_.setVisible(bShow); }

void PlayerHead::playLoopAni() {
  addChild(Ani::loopPlayPicture(stage(),
                                {"res/common/game_win_v01.png", "res/common/game_win_v02.png"},
                                kHintFrameSeconds, /*bRepeat=*/true))
      .setPosition(kMiddle);
}

void PlayerHead::showTimer(float time, EndFun endFun, DownFun downFun, TimerDisplay dtype) {
  require(time > 0, "a countdown of {} seconds", time);
  CountdownNumber* number = nodeDowntimeNum_.get();
  if (dtype == TimerDisplay::number) {
    // Without a number node this mode does nothing, and a ring that is already running goes on.
    if (!number) return;
    stopTimer();
    number->startCountdown(time);
    return number->bindNode(std::move(endFun), std::move(downFun));
  }

  startTimer(time, std::move(endFun), std::move(downFun));
  if (!number) return;
  if (dtype == TimerDisplay::ring) return number->endCountdown();
  number->startCountdown(time);
  // The ring already has the callbacks; empty ones here keep them from coming twice.
  number->bindNode({}, {});
}

void PlayerHead::endTimer() {
  // The ring is made even if no countdown ever ran, so that an empty one shows.
  createRect();
  stopTimer();
  if (nodeDowntimeNum_) nodeDowntimeNum_->endCountdown();
}

void PlayerHead::createRect() {
  if (progressTimer_) return;
  progressTimer_ = &add<RadialProgress>("res/common/room_player_border.png");
  progressTimer_->setReversed(true).setName("progressTimer").setPosition(kMiddle);
}

void PlayerHead::startTimer(float totalTime, EndFun endFun, DownFun downFun) {
  createRect();
  // This must come before the new callbacks are stored, because it clears both.
  stopTimer();
  totalTime_ = proTime_ = totalTime;
  endFun_ = std::move(endFun);
  downFun_ = std::move(downFun);
  // No step has the index -1, so the next call sets the first colour even if the last countdown
  // ended on it.
  colorIndex_ = -1;
  changeColor(0, /*bAnimate=*/false);
  progressTimer_->setPercent(100);

  const Action::Run tick = [this](float dt) {
    onTimerUpdate(dt);
    return std::nullopt;
  };
  // The action runs on the head and not on the ring, so stopping the ring's tints leaves the
  // countdown alone. `stopTimer` finds it by its tag.
  runAction(Action([tick](Node&, const Job&) { return tick; }), kDownTag);
}

void PlayerHead::stopTimer() {
  stopActionsByTag(kDownTag);
  if (progressTimer_) progressTimer_->setPercent(0);
  endFun_ = nullptr;
  downFun_ = nullptr;
}

void PlayerHead::onTimerUpdate(float dt) {
  const int before = wholeSeconds(proTime_);
  proTime_ -= dt;
  const int left = wholeSeconds(proTime_);
  if (left <= 0) {
    // The callback is moved out because `stopTimer` clears the member. It is called last, when all
    // is reset, so a countdown that it starts is not stopped again.
    const EndFun ended = std::move(endFun_);
    stopTimer();
    if (ended) ended();
    return;
  }

  progressTimer_->setPercent(static_cast<float>(proTime_ / totalTime_ * 100));
  changeColor(1 - proTime_ / totalTime_, /*bAnimate=*/true);
  // A copy, since the callback may stop the countdown.
  if (left != before && downFun_) DownFun{downFun_}(left);
}

void PlayerHead::changeColor(double progress, bool bAnimate) {
  // The search may pass several steps: a long frame that goes from 30% to 80% leads straight from
  // the first colour to the third.
  int step = colorIndex_;
  while (step + 1 < std::ssize(kColorSteps) && progress >= kColorSteps[step + 1].elapsed) ++step;
  if (step == colorIndex_) return;
  colorIndex_ = step;
  // A tint still under way would go on changing the colour set below.
  progressTimer_->stopAllActions();
  if (bAnimate) {
    progressTimer_->runAction(act::tintTo(kColorChangeSeconds, kColorSteps[step].color));
  } else {
    progressTimer_->setTint(kColorSteps[step].color);
  }
}

}  // namespace pemo
