/*
 * Turns typed text into a count, digit by digit.
 */
#include "views/activity/lottery/count_entry.h"

#include <limits>

namespace pemo {

std::int64_t readCount(std::string_view typed) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr int kBase = 10;
  std::int64_t count = 0;
  for (const char digit : typed) {
    if (digit < '0' || digit > '9') break;
    const int value = digit - '0';
    // Tested before the multiplication, because signed overflow is undefined; dividing the limit
    // keeps the test itself in range.
    if (count > (kMost - value) / kBase) return kMost;
    count = count * kBase + value;
  }
  return count;
}

}  // namespace pemo
