#include "rules/slots/sevens.h"

#include <gmock/gmock.h>

#include "tests/rules/fabrication_fixture.h"
#include "tests/rules/failure.h"

namespace pemo {
namespace {

using Sevens = FabricationTest;
using labaLogic::randomMap;

/// A full line scored another way: each wild becomes its neighbour, then equal symbols are grouped.
int scoreLine(Board::Symbols line) {
  int times = 0;
  std::string sevens;
  for (const int symbol : line) sevens += symbol <= 3 || symbol == 9 ? '7' : '-';
  for (const int length : {3, 4, 5}) {
    if (sevens.find(std::string(length, '7')) != sevens.npos) times = labaDef::anyTimes[length];
  }
  for (int i = 1; i < 5; ++i) line[i] = line[i] == 9 ? line[i - 1] : line[i];
  for (int i = 3; i >= 0; --i) line[i] = line[i] == 9 ? line[i + 1] : line[i];
  for (int start = 0, end = 0; start < 5; start = end) {
    while (end < 5 && line[end] == line[start]) ++end;
    times += labaDef::iconTimesCfg[line[start]][end - start];
  }
  return times;
}

int scoreBoard(const Board& board) {
  int times = 0;
  for (const Board::Line& line : labaDef::lineCfg) times += scoreLine(board.read(line));
  return times;
}

TEST_F(Sevens, ScoresKnownLines) {
  const std::pair<Board::Symbols, int> cases[] = {
      {{9, 9, 9, 4, 4}, 103}, {{1, 9, 2, 5, 5}, 4},  {{1, 1, 5, 5, 5}, 21}, {{5, 1, 1, 1, 1}, 20},
      {{9, 9, 9, 9, 9}, 15},  {{1, 2, 1, 2, 1}, 15}, {{4, 4, 0, 4, 4}, 0},  {{2, 2, 0, 1, 9}, 4},
  };
  for (const auto& [line, times] : cases) {
    EXPECT_EQ(labaLogic::calcLineTimes(line), times) << testing::PrintToString(line);
  }
}

TEST_F(Sevens, EveryFullLineAgreesWithThePlainScorer) {
  for (int n = 0; n < 100'000; ++n) {
    const Board::Symbols line{n % 10 + 1, n / 10 % 10 + 1, n / 100 % 10 + 1, n / 1000 % 10 + 1,
                              n / 10000 + 1};
    ASSERT_EQ(labaLogic::calcLineTimes(line), scoreLine(line)) << testing::PrintToString(line);
  }
}

TEST_F(Sevens, ABuiltBoardScoresItsTotalAndShowsItsBonusSymbols) {
  std::set<int> built;
  for (const int times : labaDef::timesList) {
    for (int round = 0; round < 30; ++round) {
      const int bonus = round % 6;
      labaLogic::Fabrication result;
      if (failureOf([&] { result = randomMap(with, times, bonus); }) == "no board") continue;
      built.insert(times);
      ASSERT_EQ(countOf(result.map, Board::kEmpty), 0);
      ASSERT_EQ(scoreBoard(result.map), times) << result.map.toString();
      ASSERT_EQ(countOf(result.map, labaDef::kIconBounus), bonus);
      ASSERT_THAT(result.win_pos_list,
                  testing::IsSubsetOf(labaDef::lineCfg[result.win_lines.at(0)]));
    }
  }
  EXPECT_THAT(built, testing::IsSupersetOf({1, 3, 5, 20, 35, 45, 75, 100, 250, 500, 800, 1250}));
  EXPECT_THAT(log.history(), testing::Not(testing::Contains("----------搜索超时--------")));
}

TEST_F(Sevens, BonusSymbolsMayTakeEveryFreePosition) {
  const Board board = randomMap(with, 75, 99).map;
  EXPECT_EQ(countOf(board, labaDef::kIconBounus), 12);
  EXPECT_EQ(scoreBoard(board), 75);
}

TEST_F(Sevens, FiveSevensScoreOnlySomeTotals) {
  std::vector<int> reached;
  for (int times = 15; times <= 55; ++times) {
    failureOf([&] {
      EXPECT_EQ(scoreLine(labaLogic::sevenTimesConverIcons(with, times)), times);
      reached.push_back(times);
    });
  }
  EXPECT_THAT(reached, testing::ElementsAre(15, 16, 17, 18, 19, 20, 21, 23, 25, 35, 45, 55));
}

TEST_F(Sevens, ALineOfSevensFailsWhereCrossingLinesWouldScoreToo) {
  std::set<int> lines;
  for (int round = 0; round < 100; ++round) {
    failureOf([&] {
      const labaLogic::Fabrication result = randomMap(with, 16, 0, true);
      EXPECT_EQ(scoreBoard(result.map), 16);
      EXPECT_THAT(result.win_pos_list,
                  testing::ElementsAreArray(labaDef::lineCfg[result.win_lines.at(0)]));
      lines.insert(result.win_lines.at(0));
    });
  }
  EXPECT_THAT(lines, testing::IsSupersetOf({2, 4, 5}));
  EXPECT_LE(*lines.rbegin(), 5);
}

TEST_F(Sevens, ATotalThatNoWinScoresFails) {
  EXPECT_EQ(failureOf([&] { randomMap(with, 10, 0, true); }), "dst_times:10");
  EXPECT_EQ(failureOf([&] { randomMap(with, 22, 0, true); }), "no board");
  for (const int times : {-1, 0, 10, 99'999}) {
    EXPECT_EQ(failureOf([&] { randomMap(with, times); }), "no board") << times;
  }
}

TEST_F(Sevens, TheTrialSearchGivesUpAtItsTimeLimit) {
  labaLogic::randomMap2(with, 99'999);
  EXPECT_THAT(log.history(), testing::Contains("----------搜索超时--------"));
}

}  // namespace
}  // namespace pemo
