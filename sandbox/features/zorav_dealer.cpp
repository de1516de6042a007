/*
 * Deals spins by trial: a `Table` plays one whole spin at random, and the dealer discards tables
 * until one shows the outcome it wants. Orders for certain outcomes wait in a queue, and each spin
 * takes one; without an order the first table stands. A table draws every symbol twice over, into
 * `dealt_`, which only grows and becomes the message, and into `board_`, from which the cascades
 * take the winners.
 */
#include "sandbox/features/zorav_dealer.h"

#include <algorithm>
#include <span>

#include "rules/zorav/ways.h"
#include "sandbox/weighted_draw.h"

namespace pemo::sandbox {
namespace {

using namespace zorav;
using Outcome = ZoravDealer::Outcome;

constexpr int kFreeSpins = 10;
// Two scatters beyond the threshold give 10 + 2 * 2 = 14 free spins.
constexpr int kFreeSpinsPerExtraScatter = 2;

/// How the symbols are drawn. Small changes move the return a lot; `./dev bench zorav` measures it.
struct Odds {
  // Relative weights for icons 1 to 11. They add up to 100, so each reads as a percentage before
  // `scarce` is applied.
  std::array<int, kPayingSymbols> symbols{12, 12, 12, 10, 10, 9, 9, 8, 7, 6, 5};
  /// Each column is short of every third symbol, which keeps only this share of its weight.
  double scarce = 0.273;
  double scatter = 0.034;
  double wild = 0.008;
};
// For heights 1 to 4, in percent: half of the tall columns' draws are single cells, 6 in 100 are
// four high.
constexpr std::array kHeightWeights{50, 31, 13, 6};  // The outer columns hold single cells only.
constexpr double kSilverShare = 0.3;                 // Of the tall symbols.
constexpr double kGoldShare = 0.08;
constexpr double kBoughtSixScatters = 0.65;  // Other bought spins show five.

constexpr Odds kManyScatters{.scatter = 0.12};
// Favours the symbols that are rare by default, and a `scarce` of 1 switches the thinning of
// columns off.
constexpr Odds kManyWins{.symbols = {1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4}, .scarce = 1, .wild = 0.05};

/// One spin in the making: symbols are drawn as the cascades call for them.
class Table {
 public:
  // Plays the spin to its end. `earlyScatters` has to be counted before the loop, while the first
  // board is still whole.
  Table(RandomSource& random, const Odds& odds, Multiplier multiplier)
      : random_(random), odds_(odds) {
    refill();
    for (int col = 1; col < kColumns; ++col) earlyScatters += board_.scattersIn(col);
    // Each win is paid at the current multiplier, which rises afterwards. From 1 with a rise of 1,
    // wins of 5 and 3 make 5 * 1 + 3 * 2 = 11.
    for (WaysWin win = checkWinArr(board_); win.multiple > 0; win = checkWinArr(board_)) {
      sumTimes += win.multiple * multiplier.value;
      multiplier.value += multiplier.rise;
      clear(win);
      refill();
    }
    nextMultiplier = multiplier.value;
    scatters = board_.scatters();
  }

  // A board with enough scatters matches only `any` and `freeGame`, whatever it won, so that no
  // other order starts a free game by accident.
  bool shows(Outcome outcome) const {
    if (outcome == Outcome::any) return true;
    if (scatters >= kScattersForFreeGame) return outcome == Outcome::freeGame;
    const int level = bigWinLevel(sumTimes);
    switch (outcome) {
      case Outcome::loss:
        return sumTimes == 0;
      case Outcome::cascades:
        // Asks for a spin that shows every step: three cascades, a silver symbol turned to gold
        // and a gold one won, yet no big win.
        return cascades_ >= 3 && !upgrades_.empty() && goldWon_ && level == 0;
      case Outcome::teaser:
        // One scatter short of a free game before the last column is seen.
        return earlyScatters == kScattersForFreeGame - 1 && sumTimes > 0;
      case Outcome::bigWin:
        return level == 1;
      case Outcome::megaWin:
        return level == 2;
      case Outcome::superWin:
        return level == 3;
      default:
        return false;
    }
  }

  ZoravDealer::Deal deal() {
    // Pads the list with more symbols. `scatters` was counted before, so scatters among the
    // padding bring no free spins.
    fillBlocks();
    const int extra = scatters - kScattersForFreeGame;
    return {{.symbol_list = toSymbolList(dealt_),
             .free_spins = extra < 0 ? 0 : kFreeSpins + extra * kFreeSpinsPerExtraScatter,
             .silver2glod_list = {upgrades_.rbegin(), upgrades_.rend()}},
            sumTimes,
            nextMultiplier};
  }

  std::int64_t sumTimes = 0;
  int nextMultiplier = 1;
  int scatters = 0;       ///< On the last board.
  int earlyScatters = 0;  ///< On the first board, before its last column.

 private:
  /// A number from 1 to the count of `weights`.
  int draw(std::span<const int> weights) { return drawWeighted(random_, weights) + 1; }

  // Scatter is tried first, then wild, which appears only in columns with a top cell; the paying
  // symbols share the rest.
  int drawIcon(int col) {
    if (random_.chance(odds_.scatter)) return kScatter;
    if (hasTopCell(col) && random_.chance(odds_.wild)) return kWild;
    while (true) {
      const int icon = draw(odds_.symbols);
      // In column 1 this thins out icons 2, 5, 8 and 11: each is kept with a chance of 0.273,
      // otherwise the draw is repeated.
      if ((icon + col) % 3 != 0 || random_.chance(odds_.scarce)) return icon;
    }
  }

  void dealTopCell() {
    // Top cells are dealt in turn from column 2 on, and the count of those dealt tells which
    // column is next.
    const Cell cell{drawIcon(static_cast<int>(dealt_.top.size()) % kTopCells + 2)};
    dealt_.top.push_back(cell);
    board_.top.push_back(cell);
  }

  /// No symbol reaches from one block into the next.
  void dealSymbol(int col) {
    // Cells left in the current block. A column two cells short of a full block has room for 2, so
    // a height of 4 is cut to 2.
    const int room = kRows - static_cast<int>(dealt_.columns[col].size()) % kRows;
    int icon = drawIcon(col);
    int deno = hasTopCell(col) ? std::min(draw(kHeightWeights), room) : 1;
    if (!isPaying(icon)) {
      deno = std::min(deno, kMaxScatterHeight);
    } else if (deno > 1) {
      const double lot = random_.unit();
      // A lot below 0.08 makes the symbol gold, one from there to 0.38 silver, the rest stay
      // plain. Single cells never get here.
      icon += lot < kGoldShare ? kGoldOffset : lot < kGoldShare + kSilverShare ? kSilverOffset : 0;
    }
    dealt_.stack(col, icon, deno);
    board_.stack(col, icon, deno);
  }

  void refill() {
    for (int col : kAllColumns) {
      while (board_.columns[col].size() < kRows) dealSymbol(col);
    }
    while (board_.top.size() < kTopCells) dealTopCell();
  }

  void fillBlocks() {
    // Rounds up: 9 top cells in blocks of 4 would need 3 blocks. The longest strip sets the count
    // for all, and filling cannot exceed it because no symbol crosses a block's end.
    std::size_t blocks = (dealt_.top.size() + kTopCells - 1) / kTopCells;
    for (const auto& column : dealt_.columns.values) {
      blocks = std::max(blocks, (column.size() + kRows - 1) / kRows);
    }
    for (int col : kAllColumns) {
      while (dealt_.columns[col].size() < blocks * kRows) dealSymbol(col);
    }
    while (dealt_.top.size() < blocks * kTopCells) dealTopCell();
  }

  void clear(const WaysWin& win) {
    Cascade cascade;
    for (const Placed& symbol : win.symbols) {
      std::vector<s2g> upgrade;
      if (isSilver(symbol.icon)) {
        // The gold symbol that replaces a silver winner is drawn afresh and need not be of the
        // same kind.
        upgrades_.push_back({.desticon = draw(odds_.symbols) + kGoldOffset,
                             .pos = getPos(symbol.row, symbol.col),
                             .deno = symbol.deno});
        upgrade = {upgrades_.back()};
      }
      goldWon_ |= isGold(symbol.icon);
      takeWinner(board_, symbol, upgrade, cascade);
    }
    ++cascades_;
  }

  RandomSource& random_;
  Odds odds_;
  Board dealt_;  ///< Every symbol drawn so far.
  Board board_;  ///< What the cascades have left of them.
  std::vector<s2g> upgrades_;
  int cascades_ = 0;
  bool goldWon_ = false;
};

/// Odds under which an outcome comes up soon.
Odds oddsFor(Outcome outcome) {
  if (outcome == Outcome::any || outcome == Outcome::loss) return {};
  return outcome == Outcome::teaser || outcome == Outcome::freeGame ? kManyScatters : kManyWins;
}

}  // namespace

// Orders are served first come, first served, and an empty queue leaves the spin to chance.
Outcome ZoravDealer::takeOrder() {
  if (orders_.empty()) return Outcome::any;
  const Outcome order = orders_.front();
  orders_.pop_front();
  return order;
}

ZoravDealer::Deal ZoravDealer::spin(Multiplier multiplier) {
  const Outcome order = takeOrder();
  while (true) {
    // Every try starts from the same multiplier, so discarded tables leave no trace in the result.
    Table table(random_, oddsFor(order), multiplier);
    if (table.shows(order)) return table.deal();
  }
}

ZoravDealer::Deal ZoravDealer::boughtSpin() {
  // A waiting order takes precedence over the bought scatters.
  if (!orders_.empty()) return spin(kPaidMultiplier);
  // The count is fixed first and has to be met exactly: one scatter beyond the threshold gives 12
  // free spins, two give 14.
  const int scatters = kScattersForFreeGame + (random_.chance(kBoughtSixScatters) ? 2 : 1);
  while (true) {
    Table table(random_, kManyScatters, kPaidMultiplier);
    if (table.scatters == scatters) return table.deal();
  }
}

}  // namespace pemo::sandbox
