#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/queen/grid.h"

namespace pemo::queen {

struct LineWin {
  /// From 1.
  int line = 0;
  int symbol = 0;
  int count = 0;
  int times = 0;

  bool operator==(const LineWin&) const = default;
};

/// What one window wins.
struct Wins {
  /// In ascending order.
  std::vector<LineWin> lines;
  /// Each once, from the top row down, so that they can be removed in this order.
  std::vector<Cell> cells;
  /// The lines' pays together, in per-line bets.
  int times = 0;
};

/// One winning step of a spin.
struct Cascade {
  Wins wins;
  int multiplier = 1;
  std::int64_t amount = 0;
};

/// Everything that a spin's symbols lead to.
struct Outcome {
  std::vector<Cascade> cascades;
  std::int64_t total = 0;
};

Wins findWins(const Grid& grid);

/// Plays the cascades until a window wins nothing. Each takes symbols off the grid, so they end.
Outcome evaluate(Grid grid, std::int64_t lineBet, const Ladder& ladder);

/// The column after the one that shows the second scatter; `kColumns` when that is the last one.
std::optional<int> anticipationColumn(const Grid& grid);

}  // namespace pemo::queen
