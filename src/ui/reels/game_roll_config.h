#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/action.h"

namespace pemo {

/// The order in which a flat list names the cells of a board.
enum class RowColType {
  RowFirst_Top2Bottom_Left2Right = 1,
  RowFirst_Top2Bottom_Right2Left = 2,
  RowFirst_Bottom2Top_Right2Left = 3,
  ColFirst_Top2Bottom_Left2Right = 4,
};

/// The symbols of each column, left to right and from the bottom up.
using ResultLists = std::vector<std::vector<int>>;

/// A cell of a board. Both count from 1 at the bottom left.
struct ColRow {
  int col = 0;
  int row = 0;

  bool operator==(const ColRow&) const = default;
};

/// The shape and the looks of a `UIGameRoll`. Symbols count from 1.
struct GameRollConfig {
  int rollRow = 0;
  int rollCol = 0;
  int iconAmount = 0;
  /// Fillers are drawn from so many of the first symbols; by default from `iconAmount`.
  std::optional<int> blurIconAmount;
  std::vector<std::string> iconPicPaths;
  std::vector<std::string> blurIconPicPaths;
  /// Lets a symbol's `getIconAni` run whenever a cell is given that symbol.
  bool UseSprite = false;
  /// Stands all pictures on one base line, as if each were this high.
  std::optional<float> rollFixedIconH;
  std::function<std::optional<Action>(int symbol)> getIconAni;
  std::function<float(int symbol)> getIconScale;
  RowColType rowColType = RowColType::RowFirst_Top2Bottom_Left2Right;
  float varSpeed = 2;      ///< How many times faster a sped-up spin is.
  bool isSpeedUp = false;  ///< Every spin is sped up.
};

}  // namespace pemo
