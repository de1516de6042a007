/*
 * Checks the queen slot from the grid layout to line wins, cascades and big-win tiers. gridOf
 * builds a grid from rows as the player sees them, findWins scores its window once, and evaluate
 * goes on while winning cells burst and the symbols above them drop. In these grids 9 is wild and
 * 8 is the scatter.
 */
#include <gmock/gmock.h>

#include "rules/queen/cascades.h"

namespace pemo::queen {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Row = std::array<int, kColumns>;

constexpr Row kBlank{};

/// The rows as the player would see them, the highest first.
Grid gridOf(const std::vector<Row>& rows) {
  std::vector<int> symbolList;
  // The list runs backwards from the bottom left cell, so a row goes in reversed: 1, 2, 3, 4, 5 is
  // stored as 5, 4, 3, 2, 1.
  for (const Row& row : rows) symbolList.insert(symbolList.end(), row.rbegin(), row.rend());
  return Grid::fromSymbolList(symbolList);
}

TEST(QueenGrid, ReadsTheListFromItsEnd) {
  const std::vector list{9, 9, 9, 9, 8, 7, 7, 7, 7, 6, 1, 1, 1, 1, 1, 5, 4, 3, 2, 1};
  const Grid grid = Grid::fromSymbolList(list);
  EXPECT_EQ(grid.at({0, 0}), 1);
  EXPECT_EQ(grid.at({4, 0}), 5);
  EXPECT_EQ(grid.at({0, 2}), 6);
  EXPECT_EQ(grid.at({0, 3}), 8);
  EXPECT_EQ(grid.at({0, 4}), kEmpty);
  EXPECT_EQ(grid.toSymbolList(), list);
}

TEST(QueenLines, PayTheRunFromTheFirstColumn) {
  // A 9 counts for the symbol of its run: 9, 3, 9, 4, 4 is three 3s and pays 5. 9s alone pay
  // nothing, and neither do 8s.
  const std::vector<std::pair<Row, int>> cases{
      {{9, 9, 9, 9, 9}, 0},    {{9, 9, 9, 9, 3}, 100}, {{9, 9, 3, 3, 3}, 100},
      {{9, 3, 9, 4, 4}, 5},    {{3, 9, 4, 4, 4}, 0},   {{3, 3, 8, 3, 3}, 0},
      {{3, 3, 3, 8, 3}, 5},    {{3, 3, 3, 9, 8}, 20},  {{8, 8, 8, 8, 8}, 0},
      {{9, 8, 3, 3, 3}, 0},    {{9, 9, 9, 8, 3}, 0},   {{7, 7, 7, 7, 7}, 2500},
      {{12, 12, 12, 9, 9}, 0}, {{6, 6, 6, -1, 6}, 20}, {{9, 9, 9, 0, 7}, 0},
  };
  for (const auto& [row, times] : cases) {
    EXPECT_EQ(findWins(gridOf({kBlank, row, kBlank})).times, times) << testing::PrintToString(row);
  }
}

TEST(QueenLines, ShareCellsWhichAreListedOnceFromTheTop) {
  const Wins wins = findWins(gridOf({{4, 1, 2, 3, 1},  //
                                     {2, 4, 3, 4, 2},
                                     {4, 3, 9, 1, 4}}));
  // The two lines have 4 + 5 = 9 cells but share 3, so 6 are listed below.
  EXPECT_THAT(wins.lines, ElementsAre(LineWin{4, 4, 4, 25}, LineWin{17, 4, 5, 200}));
  EXPECT_THAT(wins.cells,
              ElementsAre(Cell{0, 2}, Cell{3, 1}, Cell{1, 1}, Cell{4, 0}, Cell{2, 0}, Cell{0, 0}));
}

TEST(QueenCascades, ClimbTheLadderAndStayOnItsLastStep) {
  // Only the top row wins, five times over; the scatters keep the other lines from paying.
  std::vector<Row> rows{{1, 2, 3, 4, 5}};
  // A win bursts three 7s and the next three drop into their place, while the 2 and the 1 stay.
  rows.insert(rows.end(), 5, {7, 7, 7, 2, 1});
  rows.insert(rows.end(), 2, {8, 8, 8, 8, 8});
  constexpr std::int64_t kBet = 3'000'000'007;

  const Outcome outcome = evaluate(gridOf(rows), kBet, QueenConfig::findFreeOption(6)->freeWinTime);

  const auto paid = [](int multiplier) { return Field(&Cascade::amount, 50 * kBet * multiplier); };
  EXPECT_THAT(outcome.cascades, ElementsAre(paid(6), paid(12), paid(18), paid(40), paid(40)));
  // The multipliers 6 + 12 + 18 + 40 + 40 make 116, and three 7s pay 50.
  EXPECT_EQ(outcome.total, 50 * kBet * 116);
}

TEST(QueenCascades, EndWhenTheListRunsOut) {
  EXPECT_THAT(evaluate(Grid{}, 10, QueenConfig::winTime).cascades, IsEmpty());
  // With five symbols the pass stops at line 2; with seven, lines 3, 8, 13 and 17 pay.
  const std::pair<int, int> cases[]{{5, 0}, {7, 2850}, {15, 20 * 2500}, {17, 20 * 2500}};
  for (const auto& [length, total] : cases) {
    // Fifteen symbols fill the window, and the two extra ones of 17 are too few for another win.
    const Grid grid = Grid::fromSymbolList(std::vector(length, 7));
    EXPECT_EQ(evaluate(grid, 1, QueenConfig::winTime).total, total) << length;
  }
}

TEST(QueenCascades, ARefillThatIsMissingKeepsNoOtherLineFromPaying) {
  // The middle row bursts, and the 1 above it drops onto line 8.
  const Grid grid = gridOf({{1, 2, 3, 8, 8}, {7, 7, 7, 8, 8}, {3, 1, 1, 8, 8}});
  const Outcome outcome = evaluate(grid, 1, QueenConfig::winTime);
  ASSERT_EQ(outcome.cascades.size(), 2);
  EXPECT_THAT(outcome.cascades[1].wins.lines, ElementsAre(LineWin{8, 1, 3, 3}));
}

TEST(QueenAnticipation, StartsAfterTheSecondScatterInTheWindow) {
  // The result is the column after the second scatter, or kColumns if that one is in the last
  // column. The last grid has four rows, so its top row lies above the window.
  EXPECT_EQ(anticipationColumn(gridOf({{8}, {8}, kBlank})), 1);
  EXPECT_EQ(anticipationColumn(gridOf({{8, 1, 8, 8}, kBlank, kBlank})), 3);
  EXPECT_EQ(anticipationColumn(gridOf({{8, 1, 1, 1, 8}, kBlank, kBlank})), kColumns);
  EXPECT_EQ(anticipationColumn(gridOf({{8, 8, 8}, {8}, kBlank, kBlank})), std::nullopt);
}

TEST(QueenBigWin, HasThreeTiers) {
  // The tiers begin exactly at 500, 700 and 1000 times the 10 passed in.
  const std::vector<std::pair<int, BigWin>> cases{{4999, BigWin::none}, {5000, BigWin::big},
                                                  {6999, BigWin::big},  {7000, BigWin::mega},
                                                  {9999, BigWin::mega}, {10000, BigWin::super}};
  for (const auto& [win, tier] : cases) EXPECT_EQ(QueenConfig::bigWinOf(win, 10), tier) << win;
}

}  // namespace
}  // namespace pemo::queen
