/*
 * Splits seconds into units, as 90061 into 1 day, 1 hour, 1 minute and 1 second, and counts them
 * down in place.
 */
#include "ui/day_countdown.h"

#include <fmt/format.h>

namespace pemo {

DayCountdown DayCountdown::of(std::int64_t total) {
  if (total <= 0) return {};
  return {.days = total / 86'400,
          .hours = static_cast<int>(total / 3600 % 24),
          .minutes = static_cast<int>(total / 60 % 60),
          .seconds = static_cast<int>(total % 60)};
}

void DayCountdown::tick() {
  // Each unit that falls below 0 wraps and borrows from the next: 1 day exactly becomes 23:59:59.
  if (--seconds >= 0) return;
  seconds = 59;
  if (--minutes >= 0) return;
  minutes = 59;
  if (--hours >= 0) return;
  hours = 23;
  if (--days >= 0) return;
  *this = {};
}

std::string DayCountdown::clock() const {
  return fmt::format("{:02}:{:02}:{:02}", days * 24 + hours, minutes, seconds);
}

}  // namespace pemo
