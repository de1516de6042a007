/*
 * Checks the boards that huj5Logic builds by scoring them again independently. score tries the
 * paying symbols on the 15 lines, and its total, lines and positions must match what the builder
 * reports. The fixture's clock moves on with its readings, so the search limit does not depend on
 * the speed of the machine.
 */
#include "rules/slots/hero.h"

#include <gmock/gmock.h>

#include "tests/rules/fabrication_fixture.h"
#include "tests/rules/failure.h"

namespace pemo {
namespace {

using Hero = FabricationTest;
using testing::ElementsAre;
using testing::ElementsAreArray;

struct Score {
  int times = 0;
  std::vector<int> lines;
  std::set<int> positions;
};

/// Scores a full board by trying every paying symbol on every line.
Score score(const Board& board) {
  Score result;
  for (int line = 1; line <= 15; ++line) {
    const Board::Symbols symbols = board.read(huj5Def::lineCfg[line]);
    for (int icon = 1; icon <= 11; ++icon) {
      int length = 0, own = 0;
      // 12 stands for any paying symbol, and own counts the real ones.
      while (length < 5 && (symbols[length] == icon || symbols[length] == 12)) {
        own += symbols[length++] == icon;
      }
      // Without the test of own, a run of 12s alone would count for all eleven symbols. With it,
      // only the first other symbol can pay: 12, 12, 12, 12, 7 is five 7s and pays 300.
      if (length < 3 || own == 0) continue;
      result.times += huj5Def::iconTimesCfg[icon][length];
      result.lines.push_back(line);
      for (int i = 0; i < length; ++i) result.positions.insert(huj5Def::lineCfg[line][i]);
    }
  }
  return result;
}

TEST_F(Hero, ScoresKnownLinesAndTellsSuperLines) {
  const struct {
    Board::Symbols symbols;
    int times;
    bool super;
  } cases[] = {
      {{12, 3, 3, 3, 5}, 20, false},     {{12, 3, 5, 3, 3}, 0, false},
      {{12, 12, 12, 12, 7}, 300, false}, {{12, 12, 12, 12, 12}, 0, false},
      {{13, 13, 13, 1, 1}, 0, false},    {{7, 12, 7, 7, 2}, 120, true},
      {{7, 7, 7, 3, 3}, 50, false},      {{7, 7, 7, 8, 8}, 50, false},
      {{7, 0, 7, 7, 7}, 0, false},
  };
  for (const auto& [symbols, times, super] : cases) {
    SCOPED_TRACE(testing::PrintToString(symbols));
    Board board;
    // Columns count from 0 but board positions from 1, so the symbols fill positions 1 to 5.
    for (int column = 0; column < 5; ++column) board[column + 1] = symbols[column];
    EXPECT_EQ(huj5Logic::calcTimesByMap(board), times);
    EXPECT_EQ(huj5Logic::calcWinInfo(board).is_super, super);
  }
}

TEST_F(Hero, ABuiltBoardScoresItsTotalOnTheLinesItNames) {
  std::vector<int> totals(huj5Def::timesBuffer.begin(), huj5Def::timesBuffer.end());
  // The totals of the table are joined by 0, for a board that wins nothing, and by 1500.
  totals.insert(totals.end(), {0, 1500});
  for (const int times : totals) {
    for (int round = 0; round < 20; ++round) {
      const huj5Logic::Fabrication result = huj5Logic::calcRandomInfos(with, times, round % 4);
      SCOPED_TRACE(result.map.toString());
      const Score scored = score(result.map);
      ASSERT_EQ(countOf(result.map, Board::kEmpty), 0);
      ASSERT_EQ(scored.times, times);
      ASSERT_EQ(result.win_lines, scored.lines);
      // The set is sorted and free of repeats, so a cell shared by two lines must be listed once.
      ASSERT_THAT(result.win_pos_list, ElementsAreArray(scored.positions));
      ASSERT_LE(countOf(result.map, huj5Def::kIcon5Hero), round % 4);
    }
  }
}

TEST_F(Hero, AJackpotBoardWinsOnlyItsLineOfHeroes) {
  for (int round = 0; round < 100; ++round) {
    const int pool = round % 5 + 1;
    const huj5Logic::Fabrication result = huj5Logic::calcBigWinInfo(with, pool, 3);
    SCOPED_TRACE(result.map.toString());
    ASSERT_EQ(score(result.map).lines, result.super_lines);
    // Pools 1 to 5 use symbols 7 to 11, and no 12 may stand in for them.
    ASSERT_THAT(result.map.read(huj5Def::lineCfg[result.win_lines.at(0)]), testing::Each(pool + 6));
    ASSERT_EQ(countOf(result.map, huj5Def::kIcon5Hero), 3);
  }
}

TEST_F(Hero, RefusesWhatNoBoardShows) {
  EXPECT_EQ(failureOf([&] { huj5Logic::calcRandomInfos(with, 7, 0); }), "no find times:7");
  EXPECT_EQ(failureOf([&] { huj5Logic::calcRandomInfos(with, -3, 0); }), "no board");
  EXPECT_EQ(failureOf([] { huj5Def::getTimes(14, 3); }), "icon:14");
  EXPECT_THROW(huj5Logic::calcBigWinInfo(with, 6, 0), Error);
}

TEST_F(Hero, AStripBeginsWithItsColumnAndGoesOnWithOtherSymbols) {
  const std::vector<int> symbols{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 4, 4}, wins{2, 7};
  const huj5Logic::AwardIcons icons = huj5Logic::awardIcon(symbols, wins);
  EXPECT_EQ(icons[7], (huj5Logic::AwardIcon{7, true}));
  EXPECT_EQ(icons[8], (huj5Logic::AwardIcon{8, false}));

  const huj5Logic::Strip strip = huj5Logic::createResultIcons(random, icons)[3];
  // Index 3 is the fourth column, which holds positions 4, 9 and 14, so the strip begins with 4,
  // 9, 4.
  EXPECT_THAT(std::vector(strip.begin(), strip.begin() + 3), ElementsAre(4, 9, 4));
  EXPECT_EQ(std::set(strip.begin(), strip.end()).size(), 12u);
}

}  // namespace
}  // namespace pemo
