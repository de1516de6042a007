/*
 * Checks the chain pay tables in both directions, from length to pay and back, and the cost of a
 * spin. Levels, icons and pays that the tables lack must throw.
 */
#include "rules/slots/gem_chain.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "tests/rules/failure.h"

namespace pemo {
namespace {

TEST(GemChain, PaysRiseFromTheLevelsShortestChainAndLeadBackToIt) {
  Log log;
  for (int level = 1; level <= lhdbDef::kMaxLevel; ++level) {
    for (const int icon : lhdbDef::getRandomIcon(level)) {
      SCOPED_TRACE(icon);
      const int shortest = lhdbDef::getLineCount(level);
      EXPECT_EQ(lhdbDef::getLineTimes(icon, shortest - 1), 0);
      for (int length = shortest; length < shortest + 10; ++length) {
        const double times = lhdbDef::getLineTimes(icon, length);
        // The strict rise gives a pay to one length only, which the reverse lookup below depends
        // on.
        EXPECT_GT(times, lhdbDef::getLineTimes(icon, length - 1));
        EXPECT_EQ(lhdbDef::getLineByTimes(icon, times, log), length);
      }
    }
  }
}

TEST(GemChain, TheTopPayHoldsUpToTheLongestChain) {
  EXPECT_EQ(lhdbDef::getLineTimes(2, 15), 40);
  // One past the longest chain pays nothing, not the top pay.
  EXPECT_EQ(lhdbDef::getLineTimes(2, 16), 0);
  EXPECT_EQ(lhdbDef::getLineTimes(16, 23), 10'000);
  EXPECT_EQ(lhdbDef::getLineTimes(1, 5), 0);
  EXPECT_EQ(tgpdDef::getLineTimes("1_1", 14), 40);
}

TEST(GemChain, RefusesUnknownLevelsIconsAndPays) {
  Log log;
  EXPECT_EQ(failureOf([] { lhdbDef::getMapSize(4); }), "level:4");
  EXPECT_EQ(failureOf([] { tgpdDef::getLineTimes("4_1", 5); }), "icon:4_1");
  EXPECT_THROW(lhdbDef::getLineByTimes(9, 3, log), Error);
  EXPECT_EQ(log.history().back(), "icon:9,times:3.0");
}

TEST(GemChain, ASpinCostsStepTimesBaseTimesLines) {
  const std::int64_t steps[] = {1, 2, 5, 10, 20};
  // Step 3 is the third entry, 5, so the cost is 5 * 100 * 5 = 2500.
  EXPECT_EQ(tgpdDef::getCostScore({.min_bet = 100, .extra1 = steps}, 3, 5), 2500);
}

}  // namespace
}  // namespace pemo
