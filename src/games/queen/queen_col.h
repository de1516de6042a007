#pragma once

#include "rules/queen/grid.h"
#include "ui/reels/column_strip.h"

namespace pemo::queen {

/// One reel: its pictures, and what its symbols do when they land, burst and fall. `QueenRoll`
/// moves it.
class QueenCol final : public ColumnStrip {
 public:
  static constexpr float kWindowHeight = 390;

  QueenCol(Stage& stage, int column);

  /// Random pictures for the fillers that a spin passes.
  void changeBlurTex();
  void paintRowBelow(bool blurred);
  /// Clear pictures for the fillers that a slow descent passes.
  void sharpenFillers();

  /// Loads the window and the row above it. Scatters and wilds make their appearance.
  void showResult(const Grid& grid);
  /// Whether a symbol is in the window.
  bool shows(int symbol) const;

  void playIconMask(bool dimmed);
  void runWin(int row);
  void showScatterBingoAni();
  void removeWinIcon(int row) { takeOut(row + 1); }
  /// Closes the gaps, and refills them as `grid` says.
  void fallDownAgain(const Grid& grid);

 private:
  void paintFillers(int firstRow, int lastRow, bool blurred);
  void showSymbol(StripCell& cell, int symbol);
  Action fallTo(const StripCell& cell, float y) const;

  int column_;
  Node& mask_;
};

}  // namespace pemo::queen
