/*
 * Pays each icon by its run from column 1, then uses the lengths of the paid runs to list each
 * winning symbol once, even a wild that served several icons.
 */
#include "rules/zorav/ways.h"

#include <algorithm>

namespace pemo::zorav {
namespace {

bool countsAs(const Placed& symbol, int icon) {
  return symbol.icon == kWild || plainIcon(symbol.icon) == icon;
}

int checkSameNum(const std::vector<Placed>& column, int icon) {
  return static_cast<int>(std::ranges::count_if(
      column, [icon](const Placed& symbol) { return countsAs(symbol, icon); }));
}

}  // namespace

WaysWin checkWinArr(const Board& board) {
  PerColumn<std::vector<Placed>> view;
  for (int col : kAllColumns) view[col] = board.symbolsInView(col);

  WaysWin win;
  std::array<int, kPayingSymbols + 1> paidColumns{};
  for (int icon = 1; icon <= kPayingSymbols; ++icon) {
    int run = 0;
    std::int64_t ways = 1;
    for (int col : kAllColumns) {
      const int count = checkSameNum(view[col], icon);
      if (count == 0) break;
      ++run;
      // Counts of 2, 1 and 3 followed by 0 make a run of 3 with 6 ways.
      ways *= count;
    }
    const int pay = getLineTimes(icon, run);
    if (pay > 0) paidColumns[icon] = run;
    win.multiple += pay * ways;
  }

  const int longestRun = std::ranges::max(paidColumns);
  for (int col = 1; col <= longestRun; ++col) {
    for (const Placed& symbol : std::views::reverse(view[col])) {
      const int icon = plainIcon(symbol.icon);
      // A wild within the longest paid run counted for that run's icon, so it wins. `isPaying`
      // guards the lookup, which has no entry for the scatter.
      if (icon == kWild || (isPaying(icon) && paidColumns[icon] >= col)) {
        win.symbols.push_back(symbol);
      }
    }
  }
  return win;
}

}  // namespace pemo::zorav
