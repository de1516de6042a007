/*
 * Deals queen spins and runs the free game that enough scatters start. A spin's symbols come from
 * the queue of scripted outcomes or else from weighted random draws, and are then settled into
 * wins, stake and further spins. Reels, ladder and stake depend on whether freeGame_ is set, so it
 * is set only after the paid deal, and it needs its option before a free one.
 */
#include "sandbox/features/queen_dealer.h"

#include <algorithm>

#include "sandbox/weighted_draw.h"

namespace pemo::sandbox {
namespace {

using namespace queen;

constexpr int kScattersToTrigger = 3;
constexpr int kSpinsPerFurtherScatter = 4;
constexpr int kMostDrawsForAWish = 200'000;

/// How often each symbol is drawn. Wilds stand only in the three inner columns.
struct Reels {
  std::array<int, kTopSymbol> paying;
  int scatter;
  int wild;
};

// These add up to 1,000, so on the paid reels a scatter has 32 of 1,032 parts in an outer column,
// and 32 of 1,042 in an inner one, where the wild adds 10.
constexpr std::array kPayingWeights{190, 175, 160, 145, 125, 110, 95};
constexpr Reels kPaidReels{kPayingWeights, 32, 10};
/// By option. The first one has the flat ladder and makes up for it with wilds.
constexpr std::array<Reels, 3> kFreeReels{
    {{kPayingWeights, 22, 60}, {kPayingWeights, 22, 30}, {kPayingWeights, 22, 32}}};

int drawSymbol(RandomSource& random, const Reels& reels, int column) {
  std::array<int, kWild> weights{};
  std::ranges::copy(reels.paying, weights.begin());
  weights[kScatter - 1] = reels.scatter;
  if (column > 0 && column < kColumns - 1) weights[kWild - 1] = reels.wild;
  return drawWeighted(random, weights) + 1;
}

/// Scatters never burst, so the last window holds all that the spin has shown.
int freeSpinsWon(Grid grid, const Outcome& outcome) {
  for (const Cascade& cascade : outcome.cascades) {
    for (const Cell cell : cascade.wins.cells) grid.remove(cell);
  }
  // Three scatters give the least number of spins, five give 8 more, and fewer than three give
  // none.
  const int further = grid.scatters() - kScattersToTrigger;
  return further < 0 ? 0 : QueenConfig::kLeastFreeSpins + further * kSpinsPerFurtherScatter;
}

}  // namespace

QueenDeal QueenDealer::spin(std::int64_t lineBet) {
  if (!freeGame_) {
    const QueenDeal paid = deal(lineBet);
    if (paid.freeSpins > 0) {
      freeGame_ = {.offered = paid.freeSpins, .lineBet = lineBet, .triggerWin = paid.outcome.total};
    }
    return paid;
  }
  // Does nothing if an option is chosen already. Without one, the deal below would have no reels
  // and no ladder to read.
  choose(QueenConfig::freeOptions.front().times);
  const QueenDeal free = deal(freeGame_->lineBet);
  freeGame_->total += free.outcome.total;
  // One spin is used up and those just won are added: with 1 left and 5 won, 5 remain and the game
  // goes on.
  freeGame_->spinsLeft += free.freeSpins - 1;
  if (freeGame_->spinsLeft == 0) freeGame_.reset();
  return free;
}

void QueenDealer::choose(int times) {
  if (!freeGame_ || freeGame_->option) return;
  freeGame_->option = QueenConfig::findFreeOption(times);
  if (freeGame_->option) freeGame_->spinsLeft = freeGame_->option->spinsOf(freeGame_->offered);
}

QueenDeal QueenDealer::deal(std::int64_t lineBet) {
  if (script_.empty()) return settle(drawSymbols(), lineBet);
  // Taken off the queue before it is tried, so a wish that no draw fulfils fails once and does not
  // block later spins.
  const auto next = std::move(script_.front());
  script_.pop_front();
  if (const auto* symbols = std::get_if<std::vector<int>>(&next)) return settle(*symbols, lineBet);
  for (int draw = 0; draw < kMostDrawsForAWish; ++draw) {
    const QueenDeal candidate = settle(drawSymbols(), lineBet);
    if (std::get<Wish>(next)(candidate)) return candidate;
  }
  fail("no queen deal fulfils the wish");
}

QueenDeal QueenDealer::settle(std::vector<int> symbolList, std::int64_t lineBet) const {
  const Grid grid = Grid::fromSymbolList(symbolList);
  const Ladder& ladder = freeGame_ ? freeGame_->option->freeWinTime : QueenConfig::winTime;
  QueenDeal settled{.symbolList = std::move(symbolList),
                    .outcome = evaluate(grid, lineBet, ladder),
                    .stake = freeGame_ ? 0 : lineBet * kLines};
  const int won = freeSpinsWon(grid, settled.outcome);
  settled.freeSpins = freeGame_ ? freeGame_->option->spinsOf(won) : won;
  return settled;
}

// Plays the cascades while drawing, to learn how many symbols each column needs. `dealt` keeps
// every symbol drawn, `window` only those that have not burst. Each round tops the window's
// columns up to one symbol more than kRows, until nothing wins; the last loop then fills the
// shorter columns of `dealt`.
std::vector<int> QueenDealer::drawSymbols() {
  const Reels& reels = freeGame_ ? kFreeReels[freeGame_->option->freeIndex - 1] : kPaidReels;
  Grid dealt;
  Grid window;
  const auto fillUp = [&](int column) {
    const int symbol = drawSymbol(random_, reels, column);
    dealt.push(column, symbol);
    window.push(column, symbol);
  };

  Wins wins;
  do {
    for (const Cell cell : wins.cells) window.remove(cell);
    for (int column = 0; column < kColumns; ++column) {
      while (window.height(column) <= kRows) fillUp(column);
    }
    wins = findWins(window);
  } while (wins.times > 0);

  for (int column = 0; column < kColumns; ++column) {
    while (dealt.height(column) < dealt.rows()) fillUp(column);
  }
  return dealt.toSymbolList();
}

}  // namespace pemo::sandbox
