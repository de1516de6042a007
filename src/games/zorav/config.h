#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/clip_player.h"
#include "rules/zorav/board.h"
#include "ui/reels/ui_xb_roll.h"

namespace pemo::zorav {

constexpr Size kGrid{125, 110};
constexpr int kReelCells = 10;
/// A column reel keeps so many cells below the board's first row.
constexpr int kFillerCells = 3;

constexpr int slotOfRow(int row) { return row + kFillerCells; }

/// The pictures of a reel's cells, from its first slot on.
using KeyList = std::vector<SymbolKey>;

/// The file of a picture of the slot, which is named without ".png".
std::string picPath(std::string_view name);
std::string iconPath(SymbolKey key);
std::string blurIconPath(SymbolKey key);
std::shared_ptr<const SymbolPictures> symbolPictures();
SymbolKey keyOf(const Cell& cell);

std::string clipPath(std::string_view name);
/// Adds one of the slot's clips in the middle of `parent`.
ClipPlayer& addClip(Node& parent, std::string_view name, int z = 0);

/// The middle of a symbol on the panel of the board's effects.
Vec2 getPosByRowCol(const Placed& symbol);

/// What the reels show before the first spin.
Board firstBoard();

}  // namespace pemo::zorav
