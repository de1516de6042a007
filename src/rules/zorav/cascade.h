#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/zorav/board.h"

namespace pemo::zorav {

constexpr int kLines = 20;               ///< The total bet, in cell bets.
constexpr int kBuyPriceInBets = 50;      ///< The price of a free game, in total bets.
constexpr int kScattersForFreeGame = 4;  ///< One fewer makes the board tease.

/// The multiplier of a spin's first cascade and its rise after each winning one.
struct Multiplier {
  int value = 1;
  int rise = 1;
};
constexpr Multiplier kPaidMultiplier{1, 1};
/// At the start of a free game; each further free spin goes on from where the last one ended.
constexpr Multiplier kFreeMultiplier{2, 2};

/// What becomes of a winning symbol.
enum class Fate {
  cleared,
  turnedWild,  ///< A gold one.
  upgraded,    ///< A silver one, to what the result names.
  kept,        ///< A silver one for which the result names nothing.
};

struct Hit {
  Placed symbol;
  Fate fate = Fate::cleared;
  int becomes = kEmpty;  ///< The id that stands in its place, if it stays.
};

/// One winning pass over the board.
struct Cascade {
  std::vector<Hit> hits;   ///< In the order of `WaysWin::symbols`.
  std::int64_t times = 0;  ///< The win in cell bets, multiplier included.
  int multiplier = 1;
  int scattersBefore = 0;    ///< In view before anything fell.
  PerColumn<int> cleanList;  ///< The cells that each column lost.
  int topCleared = 0;
};

/// Plays the cascades of one spin, a pass at a time.
class CascadeRun {
 public:
  CascadeRun(const notify_treasure_zorav_spin_result& result, Multiplier multiplier);

  /// Pays the board, changes its winning symbols and lets the refills fall in. Gives nothing once
  /// the board doesn't win, or after a pass that changed nothing.
  std::optional<Cascade> next();
  /// Plays all remaining passes.
  void finish();

  const Board& board() const { return board_; }
  /// The multiplier of the next pass.
  int multiplier() const { return multiplier_.value; }
  /// The win so far, in cell bets.
  std::int64_t sumTimes() const { return sumTimes_; }

 private:
  Board board_;
  std::vector<s2g> upgrades_;
  Multiplier multiplier_;
  std::int64_t sumTimes_ = 0;
  bool stuck_ = false;
};

/// Clears or changes one winning symbol. A silver one uses up the first of `upgrades` that names
/// its position. Symbols must be taken in the order of `WaysWin::symbols`, counting in `cascade`.
void takeWinner(Board& board, const Placed& symbol, std::vector<s2g>& upgrades, Cascade& cascade);

/// 1 to 3 for a spin that won so many cell bets, or 0 when that is no big win.
int bigWinLevel(std::int64_t sumTimes);

}  // namespace pemo::zorav
