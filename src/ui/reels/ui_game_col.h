#pragma once

#include <functional>
#include <memory>

#include "ui/reels/column_strip.h"
#include "ui/reels/game_roll_config.h"

namespace pemo {

class RandomSource;

/// A column of a `UIGameRoll`. With R visible rows it carries one cell below them, a blur band of
/// 4 R cells above them and a landing band of R cells on top.
class UIGameCol final : public ColumnStrip {
 public:
  /// The length of the strip in windows, without the landing band.
  static constexpr int NORMAL_CIRCLE = 5;

  enum class Filler { blurred, clear };
  /// Gets a cell and its symbol before they change.
  using CellCallback = std::function<void(StripCell& cell, int symbol)>;

  /// Shows the symbol `col` in every row.
  UIGameCol(Stage& stage, float windowHeight, int col, std::shared_ptr<const GameRollConfig> cfg,
            RandomSource& random);

  int col() const { return col_; }
  /// The symbols of the visible cells. After a removal the owner appends those that will fall in.
  std::vector<int>& result() const { return (*result_)[col_ - 1]; }
  void setResult(std::shared_ptr<ResultLists> result) { result_ = std::move(result); }

  /// Shows a symbol on the visible cell at place `i`.
  void playAnim(int i, int index);
  /// Gives the cell that was built on a row a random picture.
  void playAnim(int row, Filler filler);
  /// Shows a symbol on any picture, whose tag becomes the symbol.
  void switchIcon(Sprite& node, int index) const;
  void changeBlurTex();
  /// Of the cell below the window and the blur band.
  void setTopBottomRowOpacity(int opacity);
  /// Shows `result` and puts the visible cells back on the centre line.
  void resetSymbolList();
  void showSymbolList();
  /// Sets the visible cells moving down, a window every 0.15 s, until their actions are stopped.
  void speedUp();
  void resetIcon(int i) { icon(i).reset(); }
  void resetDisIcon(int i) { disIconArr().at(i - 1)->reset(); }

  Vec2 getWorldPosition(int i) const { return icon(i).toWorld({0, 0}); }
  /// The visible cell that stands for a row, or null.
  StripCell* getIcon(int dataRow) const;
  /// Its place in `iconArr`, or 0.
  int placeOfRow(int dataRow) const;
  int getPosId(int col, int row) const { return (row - 1) * cfg_->rollCol + col; }
  /// For a position that counts row by row from the top left.
  ColRow getColRow(int pos) const;
  void printData() const;

  // Cascades. Rows name the cells as they stood before the first removal; a row whose cell is gone
  // changes nothing.

  void removeWinIcon(int row, const CellCallback& delCallback = {});
  void replaceWinIcon(int row, int replaceIcon, const CellCallback& callback = {});
  /// Reports once, with the first landing, or at once if no cell is missing. A cell for which
  /// `result` has no symbol comes back with its old one.
  void fallDownAgain(bool isSpeedUp, std::function<void(int col)> fallCallback = {});

  bool stop = true;  ///< It has landed.

 private:
  int lastBlurRow() const { return NORMAL_CIRCLE * cfg_->rollRow; }
  std::string fillerPath(Filler filler) const;
  void runIconAni(Sprite& picture, int index) const;
  void refill(StripCell& cell, int place);

  int col_;
  std::shared_ptr<const GameRollConfig> cfg_;
  RandomSource& random_;
  std::shared_ptr<ResultLists> result_;
};

}  // namespace pemo
