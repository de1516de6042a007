#include <sstream>

#include <gtest/gtest.h>

#include "rules/zorav/cascade.h"
#include "rules/zorav/ways.h"

namespace pemo::zorav {
namespace {

/// Columns from the bottom up, and the top reel: "5 25x2" is a 5 under a silver 5 two cells tall.
/// Whatever is left out of `blocks` blocks is empty.
Board boardOf(std::vector<std::string> columns, const std::string& top = "", int blocks = 2) {
  Board board;
  columns.resize(kColumns);
  for (int col : kAllColumns) {
    std::istringstream words(columns[col - 1]);
    for (std::string word; words >> word;) {
      board.stack(col, std::stoi(word), word.find('x') == word.npos ? 1 : word.back() - '0');
    }
    board.columns[col].resize(blocks * kRows);
  }
  std::istringstream icons(top);
  for (int icon = 0; icons >> icon;) board.top.push_back({icon});
  board.top.resize(blocks * kTopCells);
  return board;
}

CascadeRun runOf(const Board& board, std::vector<s2g> upgrades = {},
                 Multiplier multiplier = kPaidMultiplier) {
  return {{.symbol_list = toSymbolList(board), .silver2glod_list = std::move(upgrades)},
          multiplier};
}

std::string keysOf(const std::vector<Cell>& cells, int count) {
  std::string keys;
  for (int cell = 0; cell < count; ++cell) keys += (cell ? " " : "") + pictureKey(cells.at(cell));
  return keys;
}

TEST(ZoravWays, ListsEachWinningSymbolOnceAtItsAnchor) {
  const WaysWin win =
      checkWinArr(boardOf({"5 1 5 2 3", "4 13 6 7 8", "9 10 11 25x2", "1 2 3 4 6"}, "5 7 1 2"));
  EXPECT_EQ(win.multiple, 16);
  const std::vector<Placed> winners{
      {3, 1, 5, 1}, {1, 1, 5, 1}, {kTopRow, 2, 5, 1}, {2, 2, 13, 1}, {4, 3, 25, 2}};
  EXPECT_EQ(win.symbols, winners);
}

TEST(ZoravWays, PaysByRunAndWays) {
  const struct {
    const char* what;
    Board board;
    int multiple;
  } cases[]{
      {"scatters", boardOf({"12", "12", "12"}), 0},
      {"empty cells beside wilds", boardOf({"", "13", "13"}), 0},
      {"a gap", boardOf({"9", "1", "9", "9"}), 0},
      {"rows out of view", boardOf({"9", "9", "1 1 1 1 1 9"}), 0},
      {"a tall and a single", boardOf({"9", "9x2 9", "9"}), 20},
      {"two talls stacked", boardOf({"9", "9x2 9x2", "49x3"}), 20},
      {"a symbol cut by the top", boardOf({"9", "1x4 9x4", "9"}), 10},
      {"a wild on the top reel", boardOf({"8", "", "8"}, "13"), 8},
      {"a wild for two symbols", boardOf({"4 11", "13x3", "4 11", "11"}), 4 + 40},
      {"six columns", boardOf({"10 10", "10", "10", "10", "10", "10 10 10"}, "0 0 0 10"), 70 * 12},
  };
  for (const auto& [what, board, multiple] : cases) {
    const WaysWin win = checkWinArr(board);
    EXPECT_EQ(win.multiple, multiple) << what;
    EXPECT_EQ(win.symbols.empty(), multiple == 0) << what;
  }
}

TEST(ZoravBoard, ReadsTheListFromItsEndInBlocks) {
  std::vector<zr_sym> list(2 * kBlockSize, {.icon = 1, .deno = 1});
  const auto at = [&](int position) -> zr_sym& { return list[list.size() - position]; };
  at(2).icon = 2;
  at(31).icon = 3;
  at(35).icon = 4;
  at(65).icon = 5;
  at(27) = at(37) = {.icon = 26, .deno = 2};
  at(64) = {.icon = 13, .deno = 3};
  const Board board = createIcons(list);
  EXPECT_EQ(keysOf(board.columns[1], 7), "1_1 1_1 1_1 1_1 1_1 4_1 1_1");
  EXPECT_EQ(keysOf(board.columns[2], 2), "2_1 1_1");
  EXPECT_EQ(keysOf(board.columns[3], 7), "1_1 1_1 1_1 1_1 26_2 6_1 1_1");
  EXPECT_TRUE(keysOf(board.columns[6], 12).ends_with("1_1 13_3 13_0 13_0"));
  EXPECT_EQ(keysOf(board.top, 5), "3_1 1_1 1_1 1_1 5_1");
  EXPECT_EQ(board.waysIn(1), 5);
  EXPECT_EQ(board.waysIn(2), 6);
  EXPECT_EQ(board.waysIn(3), 5);
}

TEST(ZoravBoard, BadEntriesAreEmptyCells) {
  const std::pair<int, int> bad[]{{14, 1}, {-3, 1}, {5, 0},  {5, 5},         {5, -1},
                                  {25, 1}, {5, 2},  {12, 3}, {INT32_MIN, 1}, {5, INT32_MAX}};
  for (const auto& [icon, deno] : bad) {
    auto list = toSymbolList(boardOf({"5 7", "5", "5"}, "5"));
    list.back() = list[list.size() - 31] = {.icon = icon, .deno = deno};
    const Board board = createIcons(list);
    EXPECT_EQ(keysOf(board.columns[1], 2), "0_0 7_1") << icon << " " << deno;
    EXPECT_EQ(board.top[0], Cell{});
    EXPECT_EQ(checkWinArr(board).multiple, 0);
  }
  EXPECT_EQ(createIcons({}), boardOf({}, "", 1));
}

TEST(ZoravCascade, SilverTurnsGoldThenWildThenGoesWhileTheMultiplierRises) {
  // The silver symbol falls to row 1 before it wins, so its position is 2.
  const Board board =
      boardOf({"1 4 4 4 4 5 6 7", "1 25x3 2 2 2 2", "1 3 3 3 3 5 6 7"}, "8 1 9 10 11");
  CascadeRun run =
      runOf(board, {{.desticon = 49, .pos = 2}, {.desticon = 46, .pos = 2}}, kFreeMultiplier);
  const Cascade first = run.next().value();
  EXPECT_EQ(first.times, 2 * 2);
  EXPECT_EQ(first.topCleared, 1);
  EXPECT_EQ(keysOf(run.board().top, 4), "8_1 9_1 10_1 11_1");

  const Cascade second = run.next().value();
  EXPECT_EQ(second.times, 4 * 4);
  EXPECT_EQ(second.cleanList.values, (std::array{1, 0, 1, 0, 0, 0}));
  EXPECT_EQ(keysOf(run.board().columns[2], 4), "46_3 5_1 5_1 2_1");

  EXPECT_EQ(run.next().value().hits[1].fate, Fate::turnedWild);
  EXPECT_EQ(keysOf(run.board().columns[2], 1), "13_3");
  EXPECT_EQ(run.next().value().cleanList[2], 3);
  EXPECT_FALSE(run.next());
  EXPECT_EQ(run.sumTimes(), 4 + 16 + 6 * 6 + 6 * 8);
  EXPECT_EQ(run.multiplier(), 10);
}

TEST(ZoravCascade, EndsWhenNothingChangesOrTheRefillsRunOut) {
  const Board silver = boardOf({"24x2", "24x2", "24x2"});
  CascadeRun stuck = runOf(silver);
  stuck.finish();
  EXPECT_EQ(stuck.sumTimes(), 4);
  EXPECT_EQ(stuck.board(), silver);

  CascadeRun unknownUpgrade = runOf(silver, {{.desticon = 99, .pos = 2}});
  unknownUpgrade.finish();
  EXPECT_EQ(keysOf(unknownUpgrade.board().columns[2], 2), "0_0 0_0");

  CascadeRun bare = runOf(boardOf({"1 1 1 1 1", "1x4 1", "13"}, "1", 1));
  bare.finish();
  EXPECT_EQ(bare.sumTimes(), 15);
  EXPECT_EQ(bare.board(), boardOf({}, "", 1));
}

TEST(ZoravCascade, BigWinLevelsStartAboveTheirLimits) {
  for (auto [times, level] :
       {std::pair{500, 0}, {501, 1}, {700, 1}, {701, 2}, {1000, 2}, {1001, 3}}) {
    EXPECT_EQ(bigWinLevel(times), level) << times;
  }
}

}  // namespace
}  // namespace pemo::zorav
