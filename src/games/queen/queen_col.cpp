/*
 * Paints the cells of one reel and animates them, on top of the movement in `ColumnStrip`. Rows
 * count from 0 at the bottom of the window and places on the strip from 1, so row 2 sits at place
 * 3, and place 0 lies below the window. `showResult` loads a spin; in a cascade, `runWin` bursts
 * the winners, `removeWinIcon` takes them out and `fallDownAgain` fills the gaps. Scatters and
 * wilds get a moving clip in place of their picture, while other symbols stay pictures until they
 * burst.
 */
#include "games/queen/queen_col.h"

#include <algorithm>

#include "base/random_source.h"
#include "engine/clips/clip_player.h"
#include "engine/stage.h"
#include "engine/widgets/panel.h"
#include "games/queen/queen_assets.h"

namespace pemo::queen {
namespace {

// The window's rows and the one above it, which drops in when a gap opens.
constexpr int kResultRows = kRows + 1;
constexpr ColumnStrip::Shape kShape{.windowHeight = QueenCol::kWindowHeight,
                                    .rowHeight = 120,
                                    .windowRows = kRows,
                                    .resultRows = kResultRows,
                                    .lowestRow = -16,
                                    .highestRow = 19};
constexpr int kHighestPassingRow = 16;
constexpr int kLowestSharpRow = -6;

/// Each column from the bottom up.
constexpr int kInitialBoard[kColumns][kResultRows] = {
    {6, 1, 4, 6}, {1, 8, 7, 9}, {5, 9, 3, 8}, {1, 8, 7, 9}, {6, 1, 4, 6}};

constexpr int kSymbolZ = 99;
constexpr int kSpecialZ = 100;
// Over resting symbols and under bursting ones, so a dimmed reel still shows its winners bright.
constexpr int kMaskZ = 140;
constexpr int kBurstZ = 150;
constexpr Size kMaskSize{125, 400};
constexpr int kDimmedOpacity = 125;

/// By symbol, from 1. A scatter never bursts.
constexpr std::string_view kBursts[] = {"Q",   "K",    "A", "map",  "compass",
                                        "gun", "girl", "",  "chest"};
constexpr float kBurstScale = 0.8f;
constexpr float kSlowPace = 0.8f;
constexpr float kTriggeredPace = 1.1f;

constexpr float kFallStagger = 0.08f;
struct Bounce {
  float seconds;
  float height;
};
// The height over the resting place at the end of each move: the cell lands, then hops 50, 10 and
// 1 high. Five moves of 0.15 seconds and two of 0.1 take 0.95 together.
constexpr Bounce kBounces[] = {{0.15f, 0}, {0.15f, 50}, {0.15f, 0}, {0.15f, 10},
                               {0.15f, 0}, {0.1f, 1},   {0.1f, 0}};

/// How a scatter or a wild is animated.
struct Special {
  std::string_view start;
  std::string_view idle;
  float scale;
};
constexpr Special kCannon{"cannonstart", "cannonidle", 1.06f};
constexpr Special kChest{"cheststart", "chestidle", 1.07f};

const Special* specialOf(int symbol) {
  return symbol == kScatter ? &kCannon : symbol == kWild ? &kChest : nullptr;
}

std::string iconPath(int symbol, bool blurred = false) {
  return picturePath(fmt::format("queen_icon_{}{}", blurred ? "blur_" : "", symbol));
}

ClipPlayer& replacePicture(StripCell& cell, std::string_view file, float scale) {
  cell.iconImg().hide();
  auto& clip = cell.addSkel<ClipPlayer>(clipPath(file));
  clip.setScale(scale);
  return clip;
}

void specialIconShown(StripCell& cell, bool isNew) {
  const Special* special = specialOf(cell.index);
  if (!special) return;
  ClipPlayer& clip = replacePicture(cell, "icon", special->scale);
  if (isNew) {
    clip.play(special->start).addAnimation(0, special->idle, Loop::yes);
  } else {
    clip.setTimeScale(kSlowPace).play(special->idle, Loop::yes);
  }
}

}  // namespace

QueenCol::QueenCol(Stage& stage, int column)
    : ColumnStrip(stage, kShape), column_(column), mask_(add<Panel>().setColor(Color{0, 0, 0})) {
  mask_.setSize(kMaskSize).setAnchor({0.5f, 0}).setZOrder(kMaskZ).setOpacity(0);
  // With three rows in the window, places -16 to -1 and 5 to 19 start blurred, and place 0 starts
  // clear.
  paintFillers(kShape.lowestRow, -1, true);
  paintFillers(kResultRows + 1, kShape.highestRow, true);
  paintRowBelow(false);
  for (int row = 0; row < kResultRows; ++row) {
    showSymbol(icon(row + 1), kInitialBoard[column][row]);
    if (row < kRows) specialIconShown(icon(row + 1), false);
  }
}

// The places above 16 keep the pictures from the constructor.
void QueenCol::changeBlurTex() { paintFillers(kResultRows + 1, kHighestPassingRow, true); }

void QueenCol::paintRowBelow(bool blurred) { paintFillers(0, 0, blurred); }

void QueenCol::sharpenFillers() {
  paintFillers(kLowestSharpRow, 0, false);
  paintFillers(kResultRows + 1, kHighestPassingRow - 1, false);
}

void QueenCol::paintFillers(int firstRow, int lastRow, bool blurred) {
  // Fillers on the two outer reels are drawn from 1 to `kTopSymbol`, on the inner ones from 1 to
  // `kWild`.
  const bool isOuter = column_ == 0 || column_ == kColumns - 1;
  paintRows(firstRow, lastRow, [&](int) {
    return iconPath(stage().effectsRandom().between(1, isOuter ? kTopSymbol : kWild), blurred);
  });
}

void QueenCol::showSymbol(StripCell& cell, int symbol) {
  // An empty square shows a random symbol, and the cell is given that number instead of `kEmpty`.
  if (symbol == kEmpty) symbol = stage().effectsRandom().between(1, kTopSymbol);
  cell.showSymbol(symbol, iconPath(symbol));
  cell.setZOrder(specialOf(symbol) ? kSpecialZ : kSymbolZ);
}

void QueenCol::showResult(const Grid& grid) {
  for (int row = 0; row < kResultRows; ++row) {
    showSymbol(icon(row + 1), grid.at({column_, row}));
    if (row < kRows) specialIconShown(icon(row + 1), true);
  }
}

bool QueenCol::shows(int symbol) const {
  // The cell above the window is left out, so a symbol waiting there does not count.
  return std::any_of(iconArr().begin(), iconArr().begin() + kRows,
                     [symbol](const StripCell* cell) { return cell->index == symbol; });
}

void QueenCol::playIconMask(bool dimmed) { mask_.setOpacity(dimmed ? kDimmedOpacity : 0); }

void QueenCol::runWin(int row) {
  StripCell& cell = icon(row + 1);
  cell.setZOrder(kBurstZ);
  // Symbols count from 1 and the array from 0, so symbol 1 takes `Q` and symbol 9 takes `chest`. A
  // number outside 1 to 9 would read past the array.
  replacePicture(cell, "game_queen_icon", kBurstScale)
      .setTimeScale(kSlowPace)
      .playAndRemove(kBursts[cell.index - 1]);
}

void QueenCol::showScatterBingoAni() {
  for (int place = 1; place <= kRows; ++place) {
    StripCell& cell = icon(place);
    if (cell.index != kScatter) continue;
    cell.setZOrder(kBurstZ);
    replacePicture(cell, "icon", kCannon.scale)
        .setTimeScale(kTriggeredPace)
        .play(kCannon.start, Loop::yes);
  }
}

void QueenCol::fallDownAgain(const Grid& grid) {
  // The symbol above the window has waited there as a still picture.
  if (!disIconArr().empty()) specialIconShown(*iconArr().back(), false);
  // The refill holds its own copy of `grid`, so it does not depend on how long the caller's lives.
  fall({.way = [this](StripCell& cell, float y) { return fallTo(cell, y); },
        .refill =
            [this, grid](StripCell& cell, int place) {
              showSymbol(cell, grid.at({column_, place - 1}));
              specialIconShown(cell, false);
            }});
}

Action QueenCol::fallTo(const StripCell& cell, float y) const {
  // The delay shrinks from left to right: with five columns, column 0 waits 5 * 0.08 = 0.4 seconds
  // and column 4 waits 0.08, so the right side falls first.
  std::vector steps{act::delay(kFallStagger * static_cast<float>(kColumns - column_))};
  for (const auto [seconds, height] : kBounces) {
    steps.push_back(act::moveTo(seconds, {cell.position().x, y + height}));
  }
  return act::sequence(std::move(steps));
}

}  // namespace pemo::queen
