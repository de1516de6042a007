/*
 * Fixes how amounts are written and parsed, how MathEx rounds and counts digits, and which clock
 * readings include the server's offset.
 */
#include "base/num_ex.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/math_ex.h"
#include "base/time_ex.h"

namespace pemo {
namespace {

TEST(NumEx, WritesAmounts) {
  // comma groups by four digits and drops the sign. omit picks the unit before it rounds, so
  // 99,999,999 is 9999.9999万 and becomes 10000.00万 instead of 1.00亿. spelled leaves out empty
  // groups, as in 1亿7.
  const struct {
    std::int64_t amount;
    const char *comma, *omit, *spelled;
  } cases[] = {
      {0, "0", "0", "0"},
      {9999, "9999", "9999", "9999"},
      {10'000, "1,0000", "1万", "1万"},
      {10'005, "1,0005", "1.00万", "1万5"},
      {99'999'999, "9999,9999", "10000.00万", "9999万9999"},
      {100'000'000, "1,0000,0000", "1亿", "1亿"},
      {100'000'007, "1,0000,0007", "1.00亿", "1亿7"},
      {123'456'789, "1,2345,6789", "1.23亿", "1亿2345万6789"},
      {-12'345, "1,2345", "-1.23万", "-12345"},
  };
  for (const auto& [amount, comma, omit, spelled] : cases) {
    EXPECT_EQ(NumEx::toComma(amount), comma);
    EXPECT_EQ(NumEx::toOmit(amount), omit);
    EXPECT_EQ(NumEx::toOmitEx(amount), spelled);
  }
  // A half goes down to 2 here, whereas MathEx::round(2.5) gives 3.
  EXPECT_EQ(NumEx::toOmit(25'000, 0), "2万");
  // INT64_MIN has no positive counterpart in 64 bits, so negating it first would overflow.
  EXPECT_EQ(NumEx::digit(INT64_MIN), 19);
}

TEST(NumEx, ParsesStrictly) {
  EXPECT_EQ(NumEx::parseAmount("007"), 7);
  EXPECT_EQ(NumEx::parseAmount("9223372036854775807"), INT64_MAX);
  for (const char* text :
       {"", "-1", "+1", " 1", "1 ", "1.5", "1e3", "0x10", "9223372036854775808"}) {
    EXPECT_FALSE(NumEx::parseAmount(text)) << text;
  }
  EXPECT_EQ(NumEx::parseNumber("-1.5"), -1.5);
  for (const char* text : {"", "nan", "inf", "1万"}) EXPECT_FALSE(NumEx::parseNumber(text)) << text;
}

TEST(MathEx, RoundsHalvesUpAndCountsDigits) {
  EXPECT_EQ(MathEx::round(2.5), 3);
  EXPECT_EQ(MathEx::round(-2.5), -2);
  EXPECT_EQ(MathEx::digit(0.5), 0);
  EXPECT_EQ(MathEx::digit(1000), 4);
  EXPECT_EQ(MathEx::getNumDigit(527, 2), 2);
  // Places count from one, and a place beyond the last digit gives 0.
  EXPECT_EQ(MathEx::getNumDigit(527, 4), 0);
}

TEST(Time, OnlyTheServersTimeTakesTheOffset) {
  const DateTime noon{2026, 6, 15, 12, 0, 0};
  const SimulatedClock clock(Time::toSec(noon));
  const Time time(clock, [] { return 3600; });
  // The clock stands at noon and this reading ignores the offset; the server's time is 13:00,
  // hence the 3600 seconds below.
  EXPECT_EQ(time.getNowTb(), noon);
  EXPECT_EQ(time.difByNow(noon), 3600);
  EXPECT_EQ(Time::dif(noon, {2026, 6, 16, 12, 0, 5}), 86'405);
  EXPECT_THROW(Time::toSec({.year = INT32_MIN}), Error);
}

}  // namespace
}  // namespace pemo
