#pragma once

#include "ui/reels/game_roll_config.h"
#include "ui/reels/ui_roll.h"
#include "ui/reels/ui_xb_roll.h"

/// Reel configurations on the fixture pictures of tests/res/reels.
namespace pemo::reel_art {

inline constexpr int kSymbolCount = 9;
inline constexpr const char* kDigits = "res/reels/digit_%d.png";

/// The ids 1 to 9, scatter and wild, one to three cells tall.
UIXBRoll::Config treasure(bool isTopPanel);
/// "7_2 7_1"
std::vector<SymbolKey> keys(std::string_view names);
/// Seven cells for three rows, with the keys 1 to 9 and 21 to 29.
UIRoll::Config column(float slotHeight, bool withBlur = true);
/// Five columns of three rows.
GameRollConfig stripBoard();

}  // namespace pemo::reel_art
