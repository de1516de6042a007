/*
 * Counts a label up to an amount with a timer, or sets it at once; both paths go through
 * showValue(), which keeps value_ and the text in step.
 */
#include "games/queen/queen_scroll_num.h"

#include <algorithm>
#include <cmath>

#include "games/queen/queen_assets.h"

namespace pemo::queen {
namespace {

constexpr Size kDigitSize{75, 99};
constexpr std::string_view kCountTimer = "count";

}  // namespace

QueenScrollNum::QueenScrollNum(Stage& stage) : Label(stage, "0") {
  setDigitAtlas(picturePath("queen_num_3"), kDigitSize);
}

void QueenScrollNum::scrollTo(std::int64_t start, std::int64_t figure, float seconds) {
  if (seconds <= 0) return;
  value_ = (std::abs(figure - start) + 1) / 2;
  // For scrollTo(0, 1000, 2), value_ starts at 500, and a tick of 0.016 seconds adds 8. Rounding
  // up keeps small amounts moving, and min() stops exactly at figure.
  startTimer(kCountTimer, 0, [=, this](float dt) {
    const auto step = std::llround(std::ceil(static_cast<double>(figure) * dt / seconds));
    showValue(std::min<std::int64_t>(figure, value_ + step));
    return value_ < figure ? Tick::again : Tick::stop;
  });
}

void QueenScrollNum::jumpTo(std::int64_t value) {
  stopTimer(kCountTimer);
  showValue(value);
}

void QueenScrollNum::showValue(std::int64_t value) {
  value_ = value;
  setText(std::to_string(value));
}

}  // namespace pemo::queen
