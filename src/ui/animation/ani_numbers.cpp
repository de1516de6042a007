/*
 * Changes the number on a label over time, either running from one amount to another or counting
 * seconds down with sound and motion. playNumAdd and playNumMinus check the direction and share
 * startCount, which works from a timer on the label. The two countdowns share countSeconds and
 * differ in their motion and in the lowest value they show. Label and audio manager are held by
 * reference after the call returns, so both must outlive the count.
 */
#include <cmath>

#include "base/error.h"
#include "base/log.h"
#include "base/num_ex.h"
#include "engine/widgets/label.h"
#include "services/audio/audio_mgr.h"
#include "ui/animation/ani.h"
#include "ui/count_down_text.h"

namespace pemo::Ani {
namespace {

constexpr std::string_view kTickSound = "res/sound/sound_timeout1.mp3";
constexpr std::string_view kTimeUpSound = "res/sound/sound_timeout2.mp3";

struct Count {
  std::int64_t from;
  std::int64_t to;
  ShowNumber show;
  // How much one tick covers, positive in both directions. Left empty, it is derived from the
  // distance.
  std::optional<double> step;
};

void startCount(Label& label, std::string_view tag, float interval, Count count, Callback onEnd) {
  // Keeps ten steps of a tenth from falling just short.
  constexpr double kRoundingSlack = 1e-6;
  const std::int64_t distance = std::abs(count.to - count.from);
  // If `digit` gives 5, the step is 3 * 10^3 = 3000 and a distance of 45000 takes 15 ticks. For 2
  // or less the step is 3.
  const double step =
      count.step.value_or(3 * std::pow(10.0, std::max(NumEx::digit(distance) - 2, 0)));
  // A step of zero or less would never cover the distance, and the timer would not stop.
  require(step > 0, "addNum:{}", step);
  if (!count.show)
    count.show = [&label](std::int64_t value) { label.setText(std::to_string(value)); };

  // Progress is the tick count times the step and not a running sum, so rounding errors do not
  // pile up.
  const auto tick = [count = std::move(count), distance, step, ticks = 0.0]() mutable {
    const double covered = ++ticks * step + kRoundingSlack;
    // The last tick shows the exact target even if the step overshoots: from 0 to 10 by 3 the
    // label reads 3, 6, 9, 10.
    if (covered >= static_cast<double>(distance)) {
      count.show(count.to);
      return Tick::stop;
    }
    // The cast drops the fraction, so counting down from 100 by 2.5 shows 98 and then 95.
    count.show(count.from + static_cast<std::int64_t>(count.to > count.from ? covered : -covered));
    return Tick::again;
  };
  label.startTimer(tag, interval, tick, std::move(onEnd));
}

/// `animate` runs for each value from `lowest` up, once the label shows it.
void countSeconds(AudioMgr& audio, Label& label, float seconds, float lowest, Callback animate) {
  const auto show = [&audio, &label, lowest, animate = std::move(animate)](float value) {
    // Below the limit the text, the motion and the tick sound are all left out.
    if (value < lowest) return;
    label.setText(std::to_string(static_cast<int>(value)));
    animate();
    audio.playEffect(kTickSound);
  };
  CountDownText(label, seconds, 1, show, [&audio, &label] {
    label.hide();
    audio.playEffect(kTimeUpSound);
  });
}

}  // namespace

void playNumAdd(Label& uiText, std::int64_t srcNum, std::int64_t dstNum, ShowNumber setStrFn,
                std::optional<double> addNum, Callback endFunc, float interval) {
  // Equal numbers fail as well, so the distance is at least 1.
  require(srcNum < dstNum, "srcNum:{} dstNum:{}", srcNum, dstNum);
  startCount(uiText, "Ani.playNumAdd", interval, {srcNum, dstNum, std::move(setStrFn), addNum},
             std::move(endFunc));
}

void playNumMinus(Label& uiText, std::int64_t srcNum, std::int64_t dstNum, ShowNumber setStrFn,
                  std::optional<double> addNum, Callback endFunc, float interval) {
  require(srcNum > dstNum, "srcNum:{} dstNum:{}", srcNum, dstNum);
  startCount(uiText, "Ani.playNumMinus", interval, {srcNum, dstNum, std::move(setStrFn), addNum},
             std::move(endFunc));
}

void numCountDownRipple(AudioMgr& audio, Label& uiText, float sum_sec) {
  // The label drops fractions, so 9.6 would start at 9 without this; rounded, it starts at 10.
  const float seconds = std::round(sum_sec);
  uiText.log().print("numCountDownRipple {}", seconds);
  countSeconds(audio, uiText, seconds, 1, [&uiText] {
    const Action bounce = act::sequence(
        {act::scaleTo(0.3f, 0.9f), act::scaleTo(0.2f, 1.5f), act::scaleTo(0.2f, 1.2f)});
    // Each second starts over, huge and transparent. The bounce takes 0.7 seconds and the fade
    // 0.8, so both finish before the next value.
    uiText.setOpacity(0).setScale(10).runAction(act::spawn({bounce, act::fadeIn(0.8f)}));
  });
}

void numCountDownHeartbeat(AudioMgr& audio, Label& uiText, float sum_sec) {
  uiText.setOpacity(0).setScale(1.3f);
  countSeconds(audio, uiText, sum_sec, 0, [&uiText] {
    // The two halves fill the second exactly, 0.65 + 0.35, and the next beat grows from the small,
    // half-faded state this one leaves.
    uiText.runAction(
        act::sequence({act::spawn({act::scaleTo(0.65f, 1.3f), act::fadeIn(0.65f)}),
                       act::spawn({act::scaleTo(0.35f, 0.5f), act::fadeTo(0.35f, 127)})}));
  });
}

}  // namespace pemo::Ani
