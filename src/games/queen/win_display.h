#pragma once

#include "games/queen/queen_component.h"

namespace pemo::queen {

/// The win counters, and the plaque under the reels, which shows either an amount or the tips.
class WinDisplay final : public QueenComponent {
 public:
  explicit WinDisplay(SceneRefs scene);

  /// Clears what the last spin has left on show.
  void beginSpin();
  /// Counts a cascade's win and shows it.
  void addWin(std::int64_t amount);
  /// Shows a total, or the tips when nothing was won.
  void showTotalWin(std::int64_t total);
  /// Gives the reels their festive frame after a large win.
  void markLargeWin();

 private:
  void showCounters(std::int64_t latest) const;
  void playCurWinScore(std::int64_t amount, std::string_view caption);
  void flash(std::int64_t amount) const;
  void showTips();
  void showBigWinFrame(bool shown) const;
};

}  // namespace pemo::queen
