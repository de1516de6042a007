/*
 * Spins a seeded dealer 3000 times and checks that the stakes are right, that free games end and
 * that every deal brings enough symbols for its cascades.
 */
#include <gtest/gtest.h>

#include "sandbox/features/queen_dealer.h"

namespace pemo {
namespace {

TEST(QueenDealer, DealsEveryRefillAndFreeGamesThatEnd) {
  sandbox::QueenDealer dealer(7);
  int freeGames = 0;
  for (int spin = 0; spin < 3000; ++spin) {
    // Read before the spin, which may itself start or end a free game.
    const bool isFree = dealer.freeGame().has_value();
    const sandbox::QueenDeal deal = dealer.spin(10);
    freeGames += isFree && !dealer.freeGame();
    ASSERT_EQ(deal.stake, isFree ? 0 : 200);
    ASSERT_EQ(std::ranges::count(deal.symbolList, queen::kEmpty), 0);

    auto grid = queen::Grid::fromSymbolList(deal.symbolList);
    for (const auto& cascade : deal.outcome.cascades) {
      for (const queen::Cell cell : cascade.wins.cells) grid.remove(cell);
    }
    for (int column = 0; column < queen::kColumns; ++column) {
      // Even without its winning cells a column stays taller than the visible rows, so no refill
      // runs short.
      ASSERT_GT(grid.height(column), queen::kRows);
    }
  }
  EXPECT_GT(freeGames, 15);
}

}  // namespace
}  // namespace pemo
