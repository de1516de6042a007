#pragma once

#include <vector>

#include "rules/slots/board.h"
#include "rules/slots/fabrication.h"
#include "rules/slots/sevens_def.h"

namespace pemo::labaLogic {

struct Fabrication {
  Board map;
  /// The line that the win was placed on. Lines that cross it may score part of the total.
  std::vector<int> win_lines;
  std::vector<int> win_pos_list;
};

struct IconResult {
  int icon = 0;
  bool highlighted = false;
};

/// A sample result, by position.
inline constexpr Numbered<IconResult, Board::kPositions> iconResults{{{
    {1, false},
    {2, false},
    {3, false},
    {4, true},
    {8, false},
    {9, false},
    {7, true},
    {8, false},
    {9, false},
    {10, false},
    {10, true},
    {1, false},
    {2, false},
    {3, true},
    {9, false},
}}};

/// Every run on the line pays, wherever it starts. An empty position parts the line in two.
int calcLineTimes(const Board::Symbols& symbols);

/// The sum of the nine lines.
int calcTimesByMap(const Board& board);

/// Five sevens that score exactly `times` on one line. Only 15 to 21, 23, 25, 35, 45 and 55 can be
/// scored; anything else fails.
Board::Symbols sevenTimesConverIcons(const Fabricator& with, int times);

/// A complete board that totals `dst_times` and shows `bonus_count` bonus symbols. The win is one
/// run or, with `is_game`, a line of sevens. Its line is drawn first and nothing is retried: the
/// call fails when the total cannot be reached from that line.
Fabrication randomMap(const Fabricator& with, int dst_times, int bonus_count = 0,
                      bool is_game = false);

/// A trial search over the whole board, which only logs what it finds.
void randomMap2(const Fabricator& with, int sum_times);

}  // namespace pemo::labaLogic
