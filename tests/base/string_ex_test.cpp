/*
 * Checks the string and table helpers, mostly at their edges: empty input, invalid bytes, missing
 * arguments, and names that resemble the standard library's but behave otherwise.
 */
#include "base/string_ex.h"

#include <gmock/gmock.h>

#include "base/table_ex.h"

namespace pemo {
namespace {

using namespace StringEx;
using testing::ElementsAre;

TEST(StringEx, CutsAndTests) {
  // Each character of the second argument separates on its own, and empty pieces are dropped.
  EXPECT_THAT(split(",a,,b_c,", ",_"), ElementsAre("a", "b", "c"));
  EXPECT_THAT(split("", ","), ElementsAre());
  EXPECT_EQ(trim("\t a b\r\n"), "a b");
  EXPECT_EQ(trim("  "), "");
  EXPECT_EQ(replaceAll("aXaa", "a", "aa"), "aaXaaaa");
  EXPECT_EQ(insertPerLen("abcdef", 3, "-"), "abc-def-");
  EXPECT_TRUE(allIs("012", isDigit));
  EXPECT_FALSE(allIs("", isDigit));
}

TEST(StringEx, CountsCharactersAndEscapesBytes) {
  EXPECT_THAT(unicodeChars("金币\xFF\x80x"), ElementsAre("金", "币", "x"));
  EXPECT_EQ(visibleCharWidth("金币x"), 5);
  EXPECT_EQ(toHex("\n\xFF"), "0AFF");
  EXPECT_EQ(toText("1234567\xFF"), R"(\49\50\51\52\53\54\55\255)");
}

TEST(StringEx, FillSurvivesAnyFormat) {
  const std::string arguments[] = {"%s", "2"};
  // The first argument contains %s but is not filled again; the third placeholder has no argument
  // left and becomes empty, while %n and a lone % stay.
  EXPECT_EQ(fill("%s|%d|%s|%n|%%d|%", arguments), "%s|2||%n|%d|%");
}

TEST(TableEx, DiffersFromItsLookAlikes) {
  std::map<int, int> into{{1, 1}};
  // std::map::merge would keep the 1.
  EXPECT_EQ(TableEx::merge(into, {{1, 2}}).at(1), 2);

  std::vector items{1, 2, 4, 3};
  // Only the first match goes, so 4 stays and {1, 4, 3} is left.
  EXPECT_EQ(TableEx::removeCondition(items, [](int n) { return n % 2 == 0; }), 2);
  EXPECT_THAT(TableEx::split(items, 2), ElementsAre(ElementsAre(1, 4), ElementsAre(3)));

  const auto evenFirst = [](int a, int b) { return a % 2 < b % 2; };
  std::ranges::sort(items, TableEx::MakeSortRule(evenFirst, std::greater()));
  EXPECT_THAT(items, ElementsAre(4, 3, 1));
}

}  // namespace
}  // namespace pemo
