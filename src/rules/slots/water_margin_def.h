#pragma once

#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "protocol/enums.h"
#include "rules/numbered.h"
#include "rules/slots/board.h"

namespace pemo {

/// The water-margin slot, with its dice double-up game and its bonus ring.
struct shzDef {
  static constexpr int LINE_TOTAL_NUM = 9;
  static constexpr int MAX_ADD_TIMES = 5;      ///< The most raises of the stake.
  static constexpr int EACH_TIMES_SCORE = 10;  ///< What one raise adds.
  static constexpr int ROLL_ICON_NUM = 9;
  static constexpr int ROLL_RECT_TOTAL_NUM = Board::kPositions;
  static constexpr int SUB_TIMES = 1;     ///< Halvings of the stake allowed in the double-up game.
  static constexpr int ADD_TIMES = 1;     ///< Doublings allowed there.
  static constexpr int RECORD_SIZE = 12;  ///< The length of the double-up history.
  static constexpr int kIconWild = 9;

  static constexpr Numbered<Board::Line, LINE_TOTAL_NUM> POS_MAP{{{
      {6, 7, 8, 9, 10},
      {1, 2, 3, 4, 5},
      {11, 12, 13, 14, 15},
      {1, 7, 13, 9, 5},
      {11, 7, 3, 9, 15},
      {1, 2, 8, 4, 5},
      {11, 12, 8, 14, 15},
      {6, 12, 13, 14, 10},
      {6, 2, 3, 4, 10},
  }}};

  /// Five of icon 7 do pay 4000, which is more than five of any higher icon.
  static constexpr Numbered<RunPays, ROLL_ICON_NUM> LINE_TIME{{{
      {0, 0, 0, 2, 5, 20},
      {0, 0, 0, 3, 10, 40},
      {0, 0, 0, 5, 15, 60},
      {0, 0, 0, 7, 20, 100},
      {0, 0, 0, 10, 30, 160},
      {0, 0, 0, 15, 40, 200},
      {0, 0, 0, 20, 80, 4000},
      {0, 0, 0, 50, 200, 1000},
      {0, 0, 0, 0, 0, 2000},
  }}};

  /// What a board of nothing but one icon pays.
  static constexpr Numbered<int, ROLL_ICON_NUM> WIN_ALL_TIMES{50,  100,  150,  250, 400,
                                                              500, 1000, 2500, 5000};

  struct IconRange {
    int lowest = 0;
    int highest = 0;
  };
  /// The icons that a board must keep to for each full-board award code.
  static constexpr Numbered<IconRange, 11> ALL_WIN_CFG{
      {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {4, 6}, {1, 3}}}};

  static constexpr Numbered<std::string_view, 5> BANKER_ANI{"MAIN", "REST", "OPEN", "LOSE", "WIN"};
  static constexpr Numbered<std::string_view, 3, shz_bibei_dice> BET_ANI{"SMALL", "MID", "BIG"};

  /// Where each entry of the double-up history is shown.
  static constexpr Numbered<Vec2, RECORD_SIZE> RECORD_POS{{{
      {116, 688},
      {216, 688},
      {316, 688},
      {416, 688},
      {516, 688},
      {616, 688},
      {716, 688},
      {816, 688},
      {916, 688},
      {1016, 688},
      {1116, 688},
      {1216, 688},
  }}};

  struct RingCell {
    std::string_view frame;
    int icon = 0;
  };
  /// The bonus ring, by position.
  static constexpr Numbered<RingCell, 24> ROLL_INDEX{{{
      {"roll_8_1", 8}, {"roll_1_1", 1}, {"roll_3_1", 3}, {"roll_9_1", 9}, {"roll_6_1", 6},
      {"roll_4_1", 4}, {"roll_2_1", 2}, {"roll_1_2", 1}, {"roll_7_1", 7}, {"roll_9_2", 9},
      {"roll_5_1", 5}, {"roll_3_2", 3}, {"roll_1_3", 1}, {"roll_4_2", 4}, {"roll_6_2", 6},
      {"roll_9_3", 9}, {"roll_5_2", 5}, {"roll_2_2", 2}, {"roll_1_4", 1}, {"roll_3_3", 3},
      {"roll_7_2", 7}, {"roll_9_4", 9}, {"roll_4_3", 4}, {"roll_2_3", 2},
  }}};

  struct RingPlace {
    std::string_view frame;
    int position = 0;
  };
  /// Where an icon stands on the ring, in ring order.
  static std::vector<RingPlace> ROLL_ICON(int icon) {
    std::vector<RingPlace> places;
    for (int position = 1; position <= ROLL_INDEX.size(); ++position) {
      const RingCell& cell = ROLL_INDEX[position];
      if (cell.icon == icon) places.push_back({cell.frame, position});
    }
    return places;
  }
};

}  // namespace pemo
