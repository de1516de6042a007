/*
 * Checks three small pieces of logic without a stage or an app: masking names, counting down days
 * and deciding when a list is out of date. They work on plain values, so tables of inputs and
 * results cover them; the times come from a simulated clock.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/time_ex.h"
#include "ui/day_countdown.h"
#include "ui/list_refresh.h"
#include "ui/name_masks.h"

namespace pemo {
namespace {

TEST(NameMasks, HideTheMiddleOfANameByCharacters) {
  // keepLastTwo puts one star for each hidden character. keepSix masks just the first six
  // characters, so 12345678 gives 1***56. keepThreeAndThree leaves names of up to four characters
  // alone here.
  const struct {
    std::string_view name, lastTwo, six, threeAndThree;
  } cases[] = {
      {"", "", "", ""},
      {"ab", "ab", "ab", "ab"},
      {"abc", "abc", "abc", "abc"},
      {"张三丰李", "张*丰李", "张*丰李", "张三丰李"},
      {"12345678", "1*****78", "1***56", "123***678"},
      {"ABCDEFGH", "A*****GH", "A***EF", "ABC***FGH"},
      {"一二三四五六七八", "一*****七八", "一***五六", "一二三***六七八"},
      // A stray continuation byte counts as one character in one rule and begins two in the other.
      {"\x80z1234", "\x80z**34", "\x80***34", "\x80z1234"},
      // A sequence cut off at the end is one short character; nothing is read beyond it.
      {"abcd\xe4\xb8", "a**d\xe4\xb8", "a**d\xe4\xb8", "abcd\xe4\xb8"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(NameMask::keepLastTwo(test.name), test.lastTwo) << test.name;
    EXPECT_EQ(NameMask::keepSix(test.name), test.six) << test.name;
    EXPECT_EQ(NameMask::keepThreeAndThree(test.name), test.threeAndThree) << test.name;
  }
}

TEST(DayCountdown, BorrowsFromEachUnitAndStopsAtZero) {
  DayCountdown left = DayCountdown::of(86'400);
  EXPECT_EQ(left.days, 1);
  left.tick();
  // The casts give std::array a single element type to deduce.
  EXPECT_EQ((std::array{left.days, std::int64_t{left.hours}, std::int64_t{left.minutes},
                        std::int64_t{left.seconds}}),
            (std::array<std::int64_t, 4>{0, 23, 59, 59}));
  EXPECT_EQ(left.clock(), "23:59:59");

  DayCountdown last = DayCountdown::of(1);
  last.tick();
  EXPECT_TRUE(last.isOver());
  last.tick();
  EXPECT_TRUE(last.isOver());
  EXPECT_TRUE(DayCountdown::of(-5).isOver());
  // The clock has no days: two days become 48 hours, and 3661 s add 1:01:01.
  EXPECT_EQ(DayCountdown::of(2 * 86'400 + 3661).clock(), "49:01:01");
}

TEST(ListRefresh, AsksAgainAfterAQuarterOrFifteenMinutes) {
  // Minute 0 still belongs to the quarter before, hence -1; minutes 1 to 15 are slot 0, 16 opens
  // slot 1.
  EXPECT_EQ(quarterSlot(0), -1);
  EXPECT_EQ(quarterSlot(1), 0);
  EXPECT_EQ(quarterSlot(15), 0);
  EXPECT_EQ(quarterSlot(16), 1);
  EXPECT_EQ(quarterSlot(59), 3);

  const auto at = [](int hour, int minute, int second = 0) {
    return Time::toSec({2026, 12, 28, hour, minute, second});
  };
  const struct {
    std::int64_t last, now;
    // A list is stale when the slot has changed or 15 minutes have passed. From 10:02 to 10:16 the
    // slot changes after 14 minutes; 10:20 and 11:20 share slot 1, so only the elapsed time tells.
    // A last time of 0 is stale too.
    bool stale;
  } cases[] = {{0, at(10, 5), true},
               {at(10, 2), at(10, 14), false},
               {at(10, 2), at(10, 16), true},
               {at(10, 59), at(11, 0), true},
               {at(11, 0), at(11, 0, 30), false},
               {at(11, 0, 30), at(11, 1), true},
               {at(10, 20), at(11, 20), true}};
  for (const auto& test : cases) {
    const SimulatedClock clock(test.now);
    const Time time(clock, [] { return std::int64_t{0}; });
    EXPECT_EQ(isListStale(time, test.last), test.stale) << test.last << " " << test.now;
  }
}

}  // namespace
}  // namespace pemo
