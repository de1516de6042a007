#pragma once

#include <string>

namespace pemo::zorav {

constexpr int kEmpty = 0;
constexpr int kPayingSymbols = 11;  ///< Ids 1 to 11 pay, the highest best.
constexpr int kScatter = 12;
constexpr int kWild = 13;
constexpr int kSilverOffset = 20;  ///< Added to a paying id for its silver-framed form.
constexpr int kGoldOffset = 40;
constexpr int kMaxHeight = 4;
constexpr int kMaxScatterHeight = 2;
constexpr int kShortestRun = 3;  ///< The fewest columns that pay.

constexpr bool isPaying(int icon) { return icon >= 1 && icon <= kPayingSymbols; }
constexpr bool isSilver(int icon) {
  return icon > kSilverOffset && icon <= kSilverOffset + kPayingSymbols;
}
constexpr bool isGold(int icon) {
  return icon > kGoldOffset && icon <= kGoldOffset + kPayingSymbols;
}

/// The id without its frame.
constexpr int plainIcon(int icon) {
  return icon - (isGold(icon) ? kGoldOffset : isSilver(icon) ? kSilverOffset : 0);
}

/// Whether the game has a symbol `icon` that is `deno` cells tall.
constexpr bool isSymbol(int icon, int deno) {
  if (deno < 1 || deno > kMaxHeight) return false;
  if (icon == kScatter) return deno <= kMaxScatterHeight;
  if (isSilver(icon) || isGold(icon)) return deno > 1;
  return isPaying(icon) || icon == kWild;
}

/// One cell of a column or of the top reel. A tall symbol is its lowest cell, the anchor, followed
/// by the cells that it covers; only anchors count for anything.
struct Cell {
  int icon = kEmpty;
  int deno = 1;  ///< The symbol's height in cells.
  bool covered = false;

  bool operator==(const Cell&) const = default;
};

/// The name of a symbol's picture, such as "7_3".
std::string pictureKey(int icon, int deno);
/// The picture of a cell. A covered cell has a filler, which its anchor's picture hides.
std::string pictureKey(const Cell& cell);

/// What one way of `icon` over `count` columns pays, in cell bets.
int getLineTimes(int icon, int count);

}  // namespace pemo::zorav
