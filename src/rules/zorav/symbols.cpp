/*
 * Builds the names of symbol pictures and looks up what a run of columns pays.
 */
#include "rules/zorav/symbols.h"

#include <array>

#include <fmt/format.h>

namespace pemo::zorav {
namespace {

constexpr int kLongestRun = 6;

constexpr std::array<std::array<int, kLongestRun - kShortestRun + 1>, kPayingSymbols> kPaytable{{
    {1, 2, 3, 4},
    {1, 2, 3, 4},
    {1, 2, 3, 4},
    {4, 6, 8, 10},
    {4, 6, 8, 10},
    {6, 10, 12, 15},
    {6, 10, 12, 15},
    {8, 15, 20, 30},
    {10, 25, 40, 60},
    {20, 25, 50, 70},
    {30, 40, 60, 80},
}};

}  // namespace

std::string pictureKey(int icon, int deno) { return fmt::format("{}_{}", icon, deno); }

std::string pictureKey(const Cell& cell) {
  if (cell.icon == kEmpty) return pictureKey(kEmpty, 0);
  if (!cell.covered) return pictureKey(cell.icon, cell.deno);
  // A covered cell of the gold icon 47 gives "7_1", and one of a wild gives "13_0".
  const int plain = plainIcon(cell.icon);
  return pictureKey(plain, isPaying(plain) ? 1 : 0);
}

int getLineTimes(int icon, int count) {
  // Keeps both indexes inside the table. A framed id gives 0, so callers pass the plain one. Icon
  // 8 over 5 columns reads row 7, entry 2, and pays 20.
  if (!isPaying(icon) || count < kShortestRun || count > kLongestRun) return 0;
  return kPaytable[icon - 1][count - kShortestRun];
}

}  // namespace pemo::zorav
