#pragma once

#include <array>
#include <span>
#include <vector>

#include "rules/numbered.h"
#include "rules/slots/board.h"
#include "rules/slots/numbers.h"

namespace pemo {

/// The nine-line sevens slot. Its symbols are the values of `laba_icon_type`: three kinds of seven,
/// a bar, the four suits, the wild and the bonus.
struct labaDef {
  static constexpr int iconNum = 10;
  static constexpr int panelNum = Board::kColumns;
  static constexpr int lineNum = 9;
  static constexpr int rollGridNum = Board::kPositions;
  static constexpr int kIconLastSeven = 3;
  static constexpr int kIconWild = 9;  ///< Matches every symbol and counts as a seven.
  static constexpr int kIconBounus = 10;

  static constexpr Numbered<Board::Line, lineNum> lineCfg{{{
      {1, 2, 3, 4, 5},
      {6, 7, 8, 9, 10},
      {11, 12, 13, 14, 15},
      {1, 7, 13, 9, 5},
      {11, 7, 3, 9, 15},
      {1, 2, 8, 14, 15},
      {11, 12, 8, 4, 5},
      {6, 2, 8, 14, 10},
      {6, 12, 8, 4, 10},
  }}};

  static constexpr Numbered<RunPays, iconNum> iconTimesCfg{{{
      {0, 0, 1, 2, 10, 20},
      {0, 0, 3, 3, 20, 30},
      {0, 0, 0, 5, 30, 40},
      {0, 0, 0, 20, 40, 100},
      {0, 0, 0, 20, 70, 250},
      {0, 0, 0, 35, 80, 500},
      {0, 0, 0, 45, 100, 800},
      {0, 0, 0, 75, 175, 1250},
      {},
      {},
  }}};
  /// What sevens of any kinds pay in a row, on top of their runs.
  static constexpr RunPays anyTimes{0, 0, 0, 3, 10, 15};

  /// The pays as they are shown: the mixed sevens, then symbols 1 to 8. Three of symbol 5 are shown
  /// as 30 and score 20.
  static constexpr Numbered<RunPays, 9> IconCfg{{{
      anyTimes,
      iconTimesCfg[1],
      iconTimesCfg[2],
      iconTimesCfg[3],
      iconTimesCfg[4],
      {0, 0, 0, 30, 70, 250},
      iconTimesCfg[6],
      iconTimesCfg[7],
      iconTimesCfg[8],
  }}};

  static constexpr std::array betCfg{5, 10, 15, 20, 25};
  /// Free games, by the number of bonus symbols.
  static constexpr std::array bonusTimes{0, 0, 0, 5, 10, 20};
  static constexpr auto awardIconCfg = kReelPositions;
  static constexpr std::array timesList{1,  2,  3,  5,  10,  15,  20,  30,  35,  40,
                                        45, 70, 75, 80, 100, 175, 250, 500, 800, 1250};

  /// All symbols but those in `ex`, ascending.
  static std::vector<int> getRandomIcons(std::span<const int> ex = {}) {
    return numbersUpTo(iconNum, ex);
  }
};

}  // namespace pemo
