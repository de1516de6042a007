/*
 * Checks the ranking rules as plain functions, without a screen or a server: which entries are
 * kept, how amounts and names are written and how long a bet list stays fresh. Most tests are
 * tables of an input with its expected text, so a new edge case is one more row. Time enters only
 * through a SimulatedClock.
 */
#include "views/rank/rank_rules.h"

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/time_ex.h"

namespace pemo {
namespace {

using testing::ElementsAre;

rank_item player(std::uint64_t id) { return {.role_id = id, .nickname = std::to_string(id)}; }

// Order is kept and the first of two equal ids wins: 7, 0, 3, 7, 5 becomes 7, 3, 5, with id 0
// dropped as nobody. The limit cuts the end, so of 150 players the last one kept is 99.
TEST(RankRules, TheWealthListDropsRepeatsAndNobodiesAndStopsAt99) {
  const std::vector<rank_item> sent{player(7), player(0), player(3), player(7), player(5)};
  std::vector<std::uint64_t> kept;
  for (const rank_item& item : RankRules::rankSort(sent)) kept.push_back(item.role_id);
  EXPECT_THAT(kept, ElementsAre(7, 3, 5));

  std::vector<rank_item> crowd;
  for (std::uint64_t id = 1; id <= 150; ++id) crowd.push_back(player(id));
  const auto shown = RankRules::rankSort(crowd);
  ASSERT_EQ(shown.size(), 99);
  EXPECT_EQ(shown.back().role_id, 99);
  EXPECT_TRUE(RankRules::rankSort({}).empty());
}

// Wealth below two billion, even negative, is shown as 20亿. Scores are grouped by four digits, not
// three. Rewards are divided by 10,000 and keep up to four decimals without trailing zeros, so
// 15,000 gives 1.5万.
TEST(RankRules, FiguresAreWrittenAsPlayersReadThem) {
  struct Case {
    std::string shown;
    std::string expected;
  };
  const Case cases[] = {
      {RankRules::wealthText(5000), "20亿"},
      {RankRules::wealthText(-3), "20亿"},
      {RankRules::wealthText(2'000'000'000), "20亿"},
      {RankRules::wealthText(2'147'483'647), "21.47亿"},
      {RankRules::formatScore(0), "0"},
      {RankRules::formatScore(123'456'789), "1,2345,6789"},
      {RankRules::formatScore(UINT64_MAX), "1844,6744,0737,0955,1615"},
      {RankRules::rewardText(0), "0万"},
      {RankRules::rewardText(50'000), "5万"},
      {RankRules::rewardText(15'000), "1.5万"},
      {RankRules::rewardText(1), "0.0001万"},
      {RankRules::rewardText(2'147'483'647), "214748.3647万"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);
}

// Up to three characters stay as they are. From four on, each one between the first and the last
// two becomes a star, so nine digits show six stars.
TEST(RankRules, ABettorsNameKeepsItsFirstAndLastTwoCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"张三", "张三"},
      {"张三丰", "张三丰"},
      {"张三丰李", "张*丰李"},
      {"123456789", "1******89"},
      {"a\xff\x80龙虎", "a**龙虎"},  // Bytes that start no character count one each.
      {"龙\xe4", "龙\xe4"},          // A character cut short ends the name.
      {"ab\xf0\x9f", "ab\xf0\x9f"},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(RankRules::starName(name), shown) << name;
}

// The width decides whether to cut and the bytes decide where. Chinese characters are 2 wide and 3
// bytes long: four of them are 8 wide and stay, five are 10 wide and keep three, which is exactly
// nine bytes.
TEST(RankRules, ALongNameIsCutToNineBytesWithoutHalvingACharacter) {
  struct Case {
    std::string name;
    std::size_t width;
    std::string shown;
  };
  const Case cases[] = {
      {"", 0, ""},
      {"abcdefgh", 8, "abcdefgh"},
      {"abcdefghij", 10, "abcdefghi..."},
      {"财神到家", 8, "财神到家"},
      {"财神到家了", 10, "财神到..."},
      {"a财神到家", 9, "a财神..."},  // Nine bytes would end inside 到.
      {"\xe4\xb8", 2, "\xe4\xb8"},   // A character cut short still ends the walk.
      {"🐉🐯🎰🐉", 12, "🐉🐯..."},   // Four-byte characters are measured as three and one.
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RankRules::stringLen(c.name), c.width) << c.name;
    EXPECT_EQ(RankRules::strLength(c.name), c.shown) << c.name;
  }
}

// Both conditions are tested apart. At 00:00:10 the first list is only 40 seconds old but from the
// day before, so it is stale; the second is from the same day and goes stale at exactly 60
// seconds.
TEST(RankRules, ABetListIsFreshForLessThanAMinuteOfTheSameDay) {
  const std::int64_t lateEvening = Time::toSec({2026, 6, 15, 23, 59, 30});
  SimulatedClock clock(lateEvening);
  const Time time(clock, [] { return std::int64_t{0}; });
  EXPECT_TRUE(RankRules::isBetListFresh(time, lateEvening));
  clock.advance(29);
  EXPECT_TRUE(RankRules::isBetListFresh(time, lateEvening));
  clock.advance(11);  // 00:00:10 of the next day.
  EXPECT_FALSE(RankRules::isBetListFresh(time, lateEvening));
  EXPECT_TRUE(RankRules::isBetListFresh(time, lateEvening + 40));
  clock.advance(60);
  EXPECT_FALSE(RankRules::isBetListFresh(time, lateEvening + 40));
}

}  // namespace
}  // namespace pemo
