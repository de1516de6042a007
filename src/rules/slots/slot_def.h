#pragma once

#include <array>
#include <string_view>

#include "rules/numbered.h"

namespace pemo {

/// The settings that a slot game starts from.
struct SlotDef {
  /// Whether the reels stop together or column by column.
  enum class Stop { all, col };

  static constexpr int SpinMode = 1;
  static constexpr Stop StopMode = Stop::all;
  static constexpr int Row = 3;
  static constexpr int Col = 5;
  static constexpr bool FreeMode = false;  ///< Whether there are free games.
  static constexpr int Line = 9;
  static constexpr std::array Bets{1, 2, 3, 4, 5};
  static constexpr bool IsMaxLine = true;      ///< Whether all lines are bet by default.
  static constexpr bool IsSelectLine = false;  ///< Whether the player can choose the lines.
  static constexpr int IconW = 180;
  static constexpr int IconH = 180;
  static constexpr int IconAmount = 13;
  static constexpr Numbered<std::string_view, IconAmount> IconPicBuffer{
      "res/game/slot/pic/icon_1.png",  "res/game/slot/pic/icon_2.png",
      "res/game/slot/pic/icon_3.png",  "res/game/slot/pic/icon_4.png",
      "res/game/slot/pic/icon_5.png",  "res/game/slot/pic/icon_6.png",
      "res/game/slot/pic/icon_7.png",  "res/game/slot/pic/icon_8.png",
      "res/game/slot/pic/icon_9.png",  "res/game/slot/pic/icon_10.png",
      "res/game/slot/pic/icon_11.png", "res/game/slot/pic/icon_12.png",
      "res/game/slot/pic/icon_13.png"};
};

}  // namespace pemo
