/*
 * Runs a countdown on the label's own timer, passing each value to `onValue` and finishing with
 * `onEnd`.
 */
#include "ui/count_down_text.h"

#include "base/error.h"
#include "engine/scheduler.h"
#include "engine/widgets/label.h"

namespace pemo {

void CountDownText(Label& text, float total, float interval, std::function<void(float)> onValue,
                   std::function<void()> onEnd) {
  require(total > 0 && interval > 0, "cannot count down from {} by {}", total, interval);
  if (!onValue) onValue = [&text](float left) { text.setText(fmt::format("{:g}", left)); };
  if (!onEnd) onEnd = [&text] { text.hide(); };

  const auto tick = [=, ticks = 0.0f]() mutable {
    // Counting ticks avoids summing up rounding errors. From 10 by 4 the values are 10, 6, 2 and
    // then 0, because -2 is raised to 0.
    const float left = total - ++ticks * interval;
    const bool over = left <= kTimeSlack;
    onValue(over ? 0 : left);
    return over ? Tick::stop : Tick::again;
  };
  text.show().startTimer("CountDown", interval, tick, std::move(onEnd));
  onValue(total);
}

}  // namespace pemo
