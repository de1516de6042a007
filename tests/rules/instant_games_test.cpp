/*
 * Plays two instant games from a fixed seed and works out the win from what they show. monkeyPay
 * prices the three symbols the reels stop on, and checkTicket adds up the winning cells. Both
 * results must match the multiplier that was asked for.
 */
#include <gmock/gmock.h>

#include "base/random_source.h"
#include "rules/slots/monkey.h"
#include "rules/slots/scratch_card.h"

namespace pemo {
namespace {

int monkeyPay(int a, int b, int c) {
  // Three alike are priced first, since three equal symbols up to 3 would also meet the mixed rule
  // below.
  if (a == b && b == c) return gghouziDef::iconTimes[a];
  return a <= 3 && b <= 3 && c <= 3 ? 10 : 0;
}

TEST(Monkey, TheReelsStopOnWhatTheSpinWon) {
  RandomSource random(1);
  for (const int times : gghouziDef::iconTimes) {
    for (int spin = 0; spin < (times <= 10 ? 1000 : 5); ++spin) {
      const auto strips = gghouziLogic::rollResult(random, times);
      ASSERT_EQ(monkeyPay(strips[0][1], strips[1][1], strips[2][1]), times);
      ASSERT_EQ(std::set(strips[0].begin(), strips[0].end()).size(), 9u);
    }
  }
}

TEST(Monkey, AnUnknownMultiplierHasNoAwardButStillRolls) {
  RandomSource random(1);
  EXPECT_EQ(gghouziLogic::calcAward(random, 800), std::nullopt);
  EXPECT_THAT(gghouziLogic::rollResult(random, 800), testing::Each(testing::SizeIs(9)));
}

void checkTicket(const gglLogic::Ticket& ticket, int times, std::int64_t base) {
  const auto shows = [&](int symbol) { return std::ranges::count(ticket.itemTb, symbol) > 0; };
  ASSERT_NE(ticket.redeemTb[0], ticket.redeemTb[1]);
  // A ticket that shows both 4 and 11 wins on all its cells.
  ASSERT_EQ(ticket.bAllWin, shows(4) && shows(11));
  std::int64_t won = 0;
  for (int cell = 0; cell < gglLogic::kItemCount; ++cell) {
    const bool wins = ticket.bAllWin || std::ranges::count(ticket.redeemTb, ticket.itemTb[cell]);
    ASSERT_EQ(ticket.winMap[cell], wins);
    ASSERT_GT(ticket.moneyTb[cell], 0);
    if (wins) won += ticket.moneyTb[cell];
  }
  // base is 64-bit, which the product 5000 * 1,000,000 needs.
  ASSERT_EQ(won, times * base);
  ASSERT_EQ(std::ranges::count(ticket.winMap, true), ticket.winCount);
}

TEST(ScratchCard, TheWinningCellsAddUpToTheWin) {
  RandomSource random(1);
  for (const int times : {0, 1, 2, 3, 30, 31, 5000}) {
    SCOPED_TRACE(times);
    int allWins = 0;
    for (int round = 0; round < 1000; ++round) {
      const std::int64_t base = round % 2 ? 1'000'000 : 15;
      const gglLogic::Ticket ticket = gglLogic::calcWinInfo(random, times, base);
      // A failed ASSERT only leaves checkTicket, so the caller has to stop as well.
      ASSERT_NO_FATAL_FAILURE(checkTicket(ticket, times, base));
      allWins += ticket.bAllWin;
    }
    // Above 30, about 300 of 1000 tickets win on all cells; up to 30, none may.
    EXPECT_NEAR(allWins, times > 30 ? 300 : 0, times > 30 ? 50 : 0);
  }
  EXPECT_THROW(gglLogic::calcWinInfo(random, -1, 100), Error);
}

}  // namespace
}  // namespace pemo
