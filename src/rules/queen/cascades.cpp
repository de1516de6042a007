/*
 * Plays out a spin of the queen slot. `findWins` reads each line from the left and gathers the
 * winning cells; `evaluate` removes them, pays the step and looks again until nothing wins.
 * `anticipationColumn` is separate and only counts scatters.
 */
#include "rules/queen/cascades.h"

#include "rules/slots/board.h"

namespace pemo::queen {
namespace {

static_assert(kEmpty == Board::kEmpty, "an empty cell must end a run");

constexpr int kScattersToAnticipate = 2;

Cell cellOnLine(int line, int column) {
  // The line table counts rows from 1 at the top and the grid from 0 at the bottom, so entry 1
  // becomes row `kRows - 1` and entry `kRows` becomes row 0.
  return {column, kRows - QueenConfig::lineArr[line - 1][column]};
}

LineWin readLine(const Grid& grid, int line) {
  std::array<int, kColumns> symbols;
  for (int column = 0; column < kColumns; ++column) {
    symbols[column] = grid.at(cellOnLine(line, column));
  }
  const Run run = leadingRun(symbols, kWild);
  return {line, run.symbol, run.length, QueenConfig::getLineTimes(run.symbol, run.length)};
}

std::vector<Cell> cellsOf(const std::vector<LineWin>& lines) {
  // Marking the cells first means that one shared by several winning lines is listed, and so
  // removed, only once.
  std::array<std::array<bool, kColumns>, kRows> marked{};
  for (const LineWin& win : lines) {
    for (int column = 0; column < win.count; ++column) {
      marked[cellOnLine(win.line, column).row][column] = true;
    }
  }
  std::vector<Cell> cells;
  for (int row = kRows - 1; row >= 0; --row) {
    for (int column = kColumns - 1; column >= 0; --column) {
      if (marked[row][column]) cells.push_back({column, row});
    }
  }
  return cells;
}

}  // namespace

Wins findWins(const Grid& grid) {
  Wins wins;
  for (int line = 1; line <= kLines; ++line) {
    // A filler, which never pays, tops each column. Once the first column is short of more than
    // that, the window is no longer a dealt one.
    if (cellOnLine(line, 0).row > grid.height(0)) break;
    const LineWin win = readLine(grid, line);
    if (win.times == 0) continue;
    wins.lines.push_back(win);
    wins.times += win.times;
  }
  wins.cells = cellsOf(wins.lines);
  return wins;
}

Outcome evaluate(Grid grid, std::int64_t lineBet, const Ladder& ladder) {
  Outcome outcome;
  // `grid` is a copy, so the caller's symbols stay as they were.
  for (Wins wins = findWins(grid); wins.times > 0; wins = findWins(grid)) {
    for (const Cell cell : wins.cells) grid.remove(cell);
    // The size before the push makes the first win step 1, which picks its multiplier from the
    // ladder.
    const int step = static_cast<int>(outcome.cascades.size()) + 1;
    const int multiplier = QueenConfig::getWinTime(step, ladder);
    // Worked out before `wins` is moved away below. A line bet of 10, pays of 5 and a multiplier
    // of 2 give 100.
    const std::int64_t amount = lineBet * wins.times * multiplier;
    outcome.cascades.push_back({std::move(wins), multiplier, amount});
    outcome.total += amount;
  }
  return outcome;
}

std::optional<int> anticipationColumn(const Grid& grid) {
  int scatters = 0;
  for (int column = 0; column < kColumns; ++column) {
    scatters += grid.scattersIn(column);
    // Scatters add up across columns: one in column 0 and one in column 2 give 3.
    if (scatters >= kScattersToAnticipate) return column + 1;
  }
  return std::nullopt;
}

}  // namespace pemo::queen
