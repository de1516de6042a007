#pragma once

#include <cstdint>
#include <vector>

#include "rules/zorav/board.h"

namespace pemo::zorav {

struct WaysWin {
  /// Each winning symbol once: by column from the left, and in a column from the top down.
  std::vector<Placed> symbols;
  /// The win in cell bets, before the multiplier; 0 when nothing wins.
  std::int64_t multiple = 0;
};

/// A symbol wins when it stands in three or more columns in a row from the left. Every choice of
/// one such symbol per column is a way. Wilds stand in for all but the scatter; frames don't
/// matter.
WaysWin checkWinArr(const Board& board);

}  // namespace pemo::zorav
