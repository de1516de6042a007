#include "rules/slots/water_margin.h"

#include <gmock/gmock.h>

#include "base/random_source.h"

namespace pemo {
namespace {

std::vector<shz_item> cells(std::initializer_list<int> icons) {
  std::vector<shz_item> items;
  for (const int icon : icons) items.push_back({.icon = icon});
  return items;
}

TEST(WaterMargin, CountsALineFromItsBetterEnd) {
  EXPECT_NO_THROW(shzLogic::testWinLine());
  EXPECT_EQ(shzLogic::calcMaxWinCount(cells({9, 9, 9, 1, 2})), (shzLogic::LineCount{4, 1}));
  EXPECT_THROW(shzLogic::calcMaxWinCount(cells({1, 1, 1, 1})), Error);
}

TEST(WaterMargin, TellsFullBoardAwards) {
  EXPECT_EQ(shzLogic::allWinTimes(cells({2, 2, 2})), 2);
  EXPECT_EQ(shzLogic::allWinTimes(cells({2, 3, 2})), 11);
  EXPECT_EQ(shzLogic::allWinTimes(cells({4, 5, 6})), 10);
  EXPECT_EQ(shzLogic::allWinTimes(cells({3, 4, 3})), 0);
  EXPECT_EQ(shzLogic::allWinTimes(cells({1, 9, 1})), 0);
  EXPECT_EQ(shzLogic::allWinTimes({}), std::nullopt);
  EXPECT_TRUE(shzLogic::isCanAllWin(5000));
  EXPECT_FALSE(shzLogic::isCanAllWin(2000));
}

TEST(WaterMargin, SevenIsTheMiddleThrow) {
  EXPECT_EQ(shzDef::BET_ANI[shzLogic::addBetToSize(std::array{3, 3})], "SMALL");
  EXPECT_EQ(shzDef::BET_ANI[shzLogic::addBetToSize(std::array{3, 4})], "MID");
  EXPECT_EQ(shzDef::BET_ANI[shzLogic::addBetToSize(std::array{4, 4})], "BIG");
}

TEST(WaterMargin, RingFramesCountTheAppearancesOfTheirIcon) {
  const std::vector<int> positions[] = {{2, 8, 13, 19}, {7, 18, 24}, {3, 12, 20},
                                        {6, 14, 23},    {11, 17},    {5, 15},
                                        {9, 21},        {1},         {4, 10, 16, 22}};
  for (int icon = 1; icon <= shzDef::ROLL_ICON_NUM; ++icon) {
    std::vector<int> found;
    for (const auto& [frame, position] : shzDef::ROLL_ICON(icon)) {
      found.push_back(position);
      EXPECT_EQ(frame, fmt::format("roll_{}_{}", icon, found.size()));
    }
    EXPECT_EQ(found, positions[icon - 1]);
  }
}

TEST(WaterMargin, ALineStrategyAddsUpToItsTotal) {
  RandomSource random(1);
  for (int total = 2; total < 300; ++total) {
    int rest = total;
    for (const PayEntry& run : shzLogic::randomLineStrategy(random, total)) {
      rest -= shzDef::LINE_TIME[run.icon][run.win_count];
    }
    ASSERT_EQ(rest, 0) << total;
  }
  EXPECT_THROW(shzLogic::randomLineStrategy(random, 1), Error);
}

struct MemoryStore {
  std::map<std::string, std::int64_t> values;

  std::int64_t getInteger(const std::string& key) const {
    return values.contains(key) ? values.at(key) : 0;
  }
  void setInteger(const std::string& key, std::int64_t value) { values[key] = value; }
};

TEST(WaterMargin, TheDoubleUpHistoryKeepsTheLatestTwelve) {
  MemoryStore store;
  for (int value = 0; value <= 13; ++value) shzLogic::saveBibeiData(store, value);
  EXPECT_EQ(store.getInteger("bet1"), 2);
  EXPECT_EQ(store.getInteger("bet12"), 13);
  shzLogic::saveBibeiData(store, 0);
  EXPECT_THAT(shzLogic::getBibeiData(store),
              testing::ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
}

}  // namespace
}  // namespace pemo
