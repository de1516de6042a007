/*
 * Plays a spin as a series of passes. Each `next` prices the board with `checkWinArr` and the
 * current multiplier, has `takeWinner` erase or change the winning symbols, and pads the view. No
 * step moves symbols down: erasing cells brings those behind them into view.
 */
#include "rules/zorav/cascade.h"

#include <algorithm>

#include "rules/zorav/ways.h"

namespace pemo::zorav {
namespace {

constexpr std::array<std::int64_t, 3> kBigWinAbove{500, 700, 1000};

Fate upgrade(std::vector<Cell>::iterator anchor, const Placed& symbol, std::vector<s2g>& upgrades) {
  const auto entry = std::ranges::find(upgrades, getPos(symbol.row, symbol.col), &s2g::pos);
  if (entry == upgrades.end()) return Fate::kept;
  if (isSymbol(entry->desticon, symbol.deno)) {
    anchor->icon = entry->desticon;
  } else {
    // When no such symbol has this height, the same number of empty cells keeps the rows above in
    // place.
    std::fill_n(anchor, symbol.deno, Cell{});
  }
  upgrades.erase(entry);
  return Fate::upgraded;
}

}  // namespace

void takeWinner(Board& board, const Placed& symbol, std::vector<s2g>& upgrades, Cascade& cascade) {
  Hit& hit = cascade.hits.emplace_back(symbol);
  if (symbol.onTopReel()) {
    // Each erased cell shifts the rest left: with winners over columns 2 and 4, the second is
    // found at index 4 - 2 - 1 = 1.
    board.top.erase(board.top.begin() + (symbol.col - 2 - cascade.topCleared++));
    return;
  }
  auto& column = board.columns[symbol.col];
  const auto anchor = column.begin() + (symbol.row - 1);
  if (isGold(symbol.icon)) {
    anchor->icon = kWild;
    hit.fate = Fate::turnedWild;
  } else if (isSilver(symbol.icon)) {
    hit.fate = upgrade(anchor, symbol, upgrades);
  } else {
    // Winners come from the top down, so erasing here leaves the rows of those still to be taken
    // unchanged.
    column.erase(anchor, anchor + symbol.deno);
    cascade.cleanList[symbol.col] += symbol.deno;
    return;
  }
  hit.becomes = anchor->icon;
}

CascadeRun::CascadeRun(const notify_treasure_zorav_spin_result& result, Multiplier multiplier)
    : board_(createIcons(result.symbol_list)),
      upgrades_(result.silver2glod_list.rbegin(), result.silver2glod_list.rend()),
      multiplier_(multiplier) {}

std::optional<Cascade> CascadeRun::next() {
  if (stuck_) return std::nullopt;
  const WaysWin win = checkWinArr(board_);
  if (win.multiple == 0) return std::nullopt;

  Cascade cascade{.times = win.multiple * multiplier_.value,
                  .multiplier = multiplier_.value,
                  .scattersBefore = board_.scatters()};
  for (const Placed& symbol : win.symbols) takeWinner(board_, symbol, upgrades_, cascade);
  board_.fillView();
  // If all hits were kept, the board is the same as before and would pay again without end.
  stuck_ = std::ranges::count(cascade.hits, Fate::kept, &Hit::fate) == std::ssize(cascade.hits);
  sumTimes_ += cascade.times;
  multiplier_.value += multiplier_.rise;
  return cascade;
}

void CascadeRun::finish() {
  while (next()) {
  }
}

// The limits are exclusive: 500 gives 0, 501 gives 1 and 1001 gives 3.
int bigWinLevel(std::int64_t sumTimes) {
  return static_cast<int>(
      std::ranges::count_if(kBigWinAbove, [&](std::int64_t limit) { return sumTimes > limit; }));
}

}  // namespace pemo::zorav
