#pragma once

#include <cstdint>
#include <string>

namespace pemo {

/// Days, hours, minutes and seconds left, counted down a second at a time with borrowing, as the
/// activities show a time until something opens or ends.
struct DayCountdown {
  /// Splits a number of seconds; nothing below 0.
  static DayCountdown of(std::int64_t seconds);

  /// One second less. Past the last day everything is 0.
  void tick();
  bool isOver() const { return days == 0 && hours == 0 && minutes == 0 && seconds == 0; }
  /// "hh:mm:ss", the hours including whole days.
  std::string clock() const;

  std::int64_t days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

}  // namespace pemo
