#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <utility>

#include "base/clock.h"

namespace pemo {

/// A date and time of day in the device's time zone.
struct DateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const DateTime&) const = default;
};

/// The time on the server's clock, and conversions of dates.
class Time {
 public:
  /// `serverOffset` gives the server's clock minus the device's, in seconds.
  Time(const Clock& clock, std::function<std::int64_t()> serverOffset)
      : clock_(clock), serverOffset_(std::move(serverOffset)) {}

  /// Seconds since the epoch by the server's clock.
  std::int64_t getNow() const { return clock_.now() + serverOffset_(); }
  /// The device's own date, without the server's offset.
  DateTime getNowTb() const { return toDate(clock_.now()); }
  /// Positive for a moment in the past.
  std::int64_t difByNow(const DateTime& date) const { return getNow() - toSec(date); }

  /// From the protocol's `stime` record.
  template <class Record>
  static DateTime serverToTb(const Record& time) {
    return {time.year, time.month, time.day, time.hour, time.minute, time.second};
  }

  /// Fields beyond their range carry over. Throws for a date that cannot be represented.
  static std::int64_t toSec(const DateTime& date);
  static DateTime toDate(std::int64_t seconds);
  static std::int64_t dif(const DateTime& from, const DateTime& to) {
    return toSec(to) - toSec(from);
  }

  static constexpr double secToMinute(double seconds) { return seconds / 60; }
  static constexpr double secToHour(double seconds) { return secToMinute(seconds) / 60; }
  static constexpr double secToDay(double seconds) { return secToHour(seconds) / 24; }
  static constexpr double secToMonth(double seconds) { return secToDay(seconds) / 30; }

 private:
  const Clock& clock_;
  std::function<std::int64_t()> serverOffset_;
};

}  // namespace pemo
