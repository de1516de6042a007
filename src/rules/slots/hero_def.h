#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "rules/numbered.h"
#include "rules/slots/board.h"
#include "rules/slots/numbers.h"

namespace pemo {

/// The fifteen-line hero slot: six ordinary symbols, five heroes and two special symbols.
struct huj5Def {
  static constexpr int iconNum = 13;
  static constexpr int rollPanelNum = Board::kColumns;
  static constexpr int rollGridNum = Board::kPositions;
  static constexpr int lineNum = 15;
  static constexpr int kIconEnumAny = 12;  ///< Continues every run.
  static constexpr int kIcon5Hero = 13;    ///< Announces the treasure boxes.
  /// The hero of each jackpot pool.
  static constexpr Numbered<int, 5> kPoolHeroes{7, 8, 9, 10, 11};
  static constexpr int boomTimes = 100;

  static constexpr int rollRow = Board::kRows;
  static constexpr int rollCol = Board::kColumns;
  static constexpr int iconH = 165;
  static constexpr int iconW = 190;
  static constexpr int rollLength = 7;
  static_assert(rollLength >= 2 * rollRow + 1);

  /// Seconds until the reels stop, and between the stops of two reels.
  static constexpr float kRollTime = 1.0f;
  static constexpr float kRollTimeAuto = 1.0f;
  static constexpr float kStopRollInterval = 0.1f;
  static constexpr float kStopRollIntervalAuto = 0.3f;

  static constexpr Numbered<RunPays, iconNum> iconTimesCfg{{{
      {0, 0, 0, 3, 8, 20},
      {0, 0, 0, 5, 12, 30},
      {0, 0, 0, 8, 20, 50},
      {0, 0, 0, 10, 25, 70},
      {0, 0, 0, 15, 40, 100},
      {0, 0, 0, 20, 50, 120},
      {0, 0, 0, 50, 120, 300},
      {0, 0, 0, 80, 200, 500},
      {0, 0, 0, 100, 250, 800},
      {0, 0, 0, 150, 350, 1000},
      {0, 0, 0, 200, 500, 1500},
      {},
      {},
  }}};

  static constexpr Numbered<Board::Line, lineNum> lineCfg{{{
      {6, 7, 8, 9, 10},
      {1, 2, 3, 4, 5},
      {11, 12, 13, 14, 15},
      {1, 7, 13, 9, 5},
      {11, 7, 3, 9, 15},
      {1, 2, 8, 14, 15},
      {11, 12, 8, 4, 5},
      {6, 2, 8, 14, 10},
      {6, 12, 8, 4, 10},
      {6, 2, 3, 4, 5},
      {6, 12, 13, 14, 15},
      {1, 7, 8, 9, 10},
      {11, 7, 8, 9, 10},
      {1, 7, 3, 9, 5},
      {11, 7, 13, 9, 15},
  }}};
  /// The row in which each line ends: 3 for positions 1 to 5, down to 1 for 11 to 15.
  static constexpr Numbered<int, lineNum> lineBindPos{2, 3, 1, 3, 1, 1, 3, 2, 2, 3, 1, 2, 2, 3, 1};

  static constexpr Board initShowIcons{{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5}};
  static constexpr Numbered<std::string_view, iconNum> iconPicPaths{
      "game/hero5/pic/icon_1.png",  "game/hero5/pic/icon_2.png",  "game/hero5/pic/icon_3.png",
      "game/hero5/pic/icon_4.png",  "game/hero5/pic/icon_5.png",  "game/hero5/pic/icon_6.png",
      "game/hero5/pic/icon_7.png",  "game/hero5/pic/icon_8.png",  "game/hero5/pic/icon_9.png",
      "game/hero5/pic/icon_10.png", "game/hero5/pic/icon_11.png", "game/hero5/pic/icon_12.png",
      "game/hero5/pic/icon_13.png"};
  static constexpr std::array timesBuffer{3,  5,  8,  10,  12,  15,  20,  25,  30,  40,
                                          50, 70, 80, 100, 120, 150, 200, 250, 350, 500};
  static constexpr std::array boxTimes{2, 5, 6, 8, 10, 12, 15, 20, 50, 80};
  static constexpr auto awardIconCfg = kReelPositions;
  static constexpr std::array autoCfg{10, 25, 50, 90, 99999};

  /// What a run pays; 0 for a length that does not.
  static int getTimes(int icon, int length) {
    require(iconTimesCfg.contains(icon), "icon:{}", icon);
    return length >= 0 && length <= Board::kColumns ? iconTimesCfg[icon][length] : 0;
  }

  /// All symbols but those in `ex`, ascending.
  static std::vector<int> getRandomIcons(std::span<const int> ex = {}) {
    return numbersUpTo(iconNum, ex);
  }
};

}  // namespace pemo
