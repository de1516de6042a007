/*
 * Builds the paths of the slot's pictures and clips, places symbols on the effects panel and
 * supplies the opening board. symbolPictures gathers the possible keys first and then maps each to
 * a sharp and a blurred picture through iconPath and blurIconPath.
 */
#include "games/zorav/config.h"

#include <fmt/format.h>

namespace pemo::zorav {
namespace {

constexpr float kTopReelGap = 5;

}  // namespace

std::string picPath(std::string_view name) {
  return fmt::format("res/game/zorav/pic/{}.png", name);
}

std::string iconPath(SymbolKey key) { return picPath("icon_" + key.name()); }

std::string blurIconPath(SymbolKey key) {
  // An empty cell has no blurred picture of its own and uses the same one at any speed.
  return key.id == kEmpty ? iconPath(key) : picPath("icon_blur_" + key.name());
}

std::shared_ptr<const SymbolPictures> symbolPictures() {
  // These three are listed by hand with a height of 0, because the loop starts at icon 1 and
  // height 1. Pairs that isSymbol turns down get no picture.
  KeyList keys{{kEmpty, 0}, {kScatter, 0}, {kWild, 0}};
  for (int icon = 1; icon <= kGoldOffset + kPayingSymbols; ++icon) {
    for (int deno = 1; deno <= kMaxHeight; ++deno) {
      if (isSymbol(icon, deno)) keys.push_back({icon, deno});
    }
  }
  auto pictures = std::make_shared<SymbolPictures>();
  for (const SymbolKey key : keys) {
    pictures->picPaths[key] = iconPath(key);
    pictures->blurPicPaths[key] = blurIconPath(key);
  }
  return pictures;
}

SymbolKey keyOf(const Cell& cell) { return SymbolKey::parse(pictureKey(cell)); }

std::string clipPath(std::string_view name) {
  return fmt::format("res/game/zorav/animation/{}.json", name);
}

ClipPlayer& addClip(Node& parent, std::string_view name, int z) {
  auto& clip = parent.add<ClipPlayer>(clipPath(name));
  clip.setPosition(parent.getMidPos()).setZOrder(z);
  return clip;
}

Vec2 getPosByRowCol(const Placed& symbol) {
  // Columns count from 1 and a symbol reaches up from its row: column 3, row 1 and height 2 give
  // the middle (2.5, 2) in grid cells.
  const Vec2 middle =
      kGrid.at({static_cast<float>(symbol.col) - 0.5f,
                static_cast<float>(symbol.row) + static_cast<float>(symbol.deno) / 2});
  return middle + Vec2{0, symbol.onTopReel() ? kTopReelGap : 0};
}

Board firstBoard() {
  const PerColumn<KeyList> symbols{{{
      {{6}, {3}, {12}, {9}, {5}, {8}, {7}},
      {{30, 2}, {51, 3}, {6}, {7}},
      {{3}, {2}, {7}, {13}, {13}, {11}, {6}},
      {{6}, {6}, {1}, {4}, {13}, {7}, {9}},
      {{48, 2}, {13}, {29, 2}, {6}, {10}},
      {{7}, {2}, {12}, {8}, {1}, {11}, {8}},
  }}};
  Board board{.top = {{10}, {13}, {11}, {9}, {10}, {5}, {1}, {6}, {12}, {3}}};
  for (int col : kAllColumns) {
    for (const SymbolKey symbol : symbols[col]) board.stack(col, symbol.id, symbol.cells);
  }
  return board;
}

}  // namespace pemo::zorav
