/*
 * Converts between calendar fields in local time and seconds since the epoch, through the C
 * library.
 */
#include "base/time_ex.h"

#include <ctime>
#include <utility>

#include "base/error.h"

namespace pemo {
namespace {

constexpr int kFirstYear = 1900;

}  // namespace

std::int64_t Time::toSec(const DateTime& date) {
  // `std::tm` counts years from 1900 and months from 0, so January 2024 becomes 124 and 0. The
  // 64-bit subtraction cannot overflow, and the range check below catches what the casts would
  // cut.
  const std::int64_t year = std::int64_t{date.year} - kFirstYear;
  const std::int64_t month = std::int64_t{date.month} - 1;
  std::tm fields{.tm_sec = date.second,
                 .tm_min = date.minute,
                 .tm_hour = date.hour,
                 .tm_mday = date.day,
                 .tm_mon = static_cast<int>(month),
                 .tm_year = static_cast<int>(year),
                 .tm_isdst = -1};
  // A `tm_isdst` of -1 lets `mktime` work out summer time. It also carries excess fields over:
  // January 32 becomes February 1.
  const std::time_t seconds = std::mktime(&fields);
  require(std::in_range<int>(year) && std::in_range<int>(month) && seconds != -1,
          "格式错误 {}-{}-{} {}:{}:{}", date.year, date.month, date.day, date.hour, date.minute,
          date.second);
  return seconds;
}

DateTime Time::toDate(std::int64_t seconds) {
  const std::time_t moment = seconds;
  std::tm fields{};
  // Checked in 64 bits before the year is added in `int` below.
  require(localtime_r(&moment, &fields) &&
              std::in_range<int>(std::int64_t{fields.tm_year} + kFirstYear),
          "格式错误 {}", seconds);
  return {fields.tm_year + kFirstYear,
          fields.tm_mon + 1,
          fields.tm_mday,
          fields.tm_hour,
          fields.tm_min,
          fields.tm_sec};
}

}  // namespace pemo
