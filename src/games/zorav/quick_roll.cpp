/*
 * Spins one strip of symbols per column while the reel panel is hidden. roll() swaps the panels
 * and starts a first leg on each strip, and endLeg() then chains further legs until stopRoll() has
 * set isgetresult_. The next leg to end stops every strip and swaps the panels back. initRoll()
 * comes before roll(), so that the strips set off from the board on screen.
 */
#include "games/zorav/quick_roll.h"

#include "ui/reels/column_strip.h"

namespace pemo::zorav {
namespace {

constexpr int kStripRows = 30;
constexpr int kLastDrawnRow = 25;
constexpr int kLastTallRow = 21;
constexpr std::array kFrameOffsets{0, kSilverOffset, kGoldOffset};

constexpr float kLegEnd = -2.5f;  // In window heights.
constexpr float kLegUnit = 0.04f;
// The first leg takes about 0.327 s and a later one 0.18 s over the same end point, since the
// first gathers speed from rest.
constexpr float kFirstLegSeconds = kLegUnit / 1.5f + 2.5f * 3 * kLegUnit;
constexpr float kLegSeconds = 1.5f * 3 * kLegUnit;
constexpr Ease kGatherSpeed = ease::powerIn(3);

}  // namespace

/// The board's five rows under a strip of blurred symbols.
class ZoravQuickCol final : public ColumnStrip {
 public:
  ZoravQuickCol(Stage& stage, float height, int col)
      : ColumnStrip(stage, {.windowHeight = height,
                            .rowHeight = height / kRows,
                            .windowRows = kRows,
                            .resultRows = kRows,
                            .highestRow = kStripRows,
                            .standsOnRow = true}) {
    // Until a board is shown, the five lower rows carry sharp pictures and the rest blurred ones.
    paintRows(1, kStripRows,
              [col](int row) { return (row > kRows ? blurIconPath : iconPath)({col}); });
  }

  /// A scatter or a wild shows its clip in place of its picture.
  void showRow(int row, SymbolKey key) {
    StripCell& cell = icon(row);
    cell.showSymbol(key.id, iconPath(key));
    const bool special = key.cells > 0 && (key.id == kScatter || key.id == kWild);
    // Special symbols lie above all plain ones. Among the plain ones, a lower row number lies on
    // top.
    cell.setZOrder(special ? row : -row);
    if (!special) return;
    cell.iconImg().hide();
    cell.addSkel<ClipPlayer>(clipPath(key.id == kScatter ? "scatter" : "wild"))
        .play(fmt::format("animation{}", key.cells), Loop::yes)
        .setY(kGrid.height * static_cast<float>(key.cells) / 2);
  }

  /// Draws a new strip. A framed symbol is never a single cell.
  void changeBlurTex(RandomSource& random) {
    // Counts the rows still covered by the last tall symbol. One of height 3 drawn at row 6 sets
    // it to 2, so rows 7 and 8 get plain single pictures and row 9 draws again.
    int covered = 0;
    paintRows(kRows + 1, kLastDrawnRow, [&](int row) {
      const int plain = random.between(1, kPayingSymbols);
      if (covered-- > 0 || row == kLastDrawnRow) return blurIconPath({plain});
      const int frame = random.pick(kFrameOffsets);
      // Past kLastTallRow only a frame makes a symbol taller, and then it has 2 cells. One at row
      // 24 thus ends on row 25, the last that is drawn.
      const int drawn = row <= kLastTallRow ? random.between(1, kMaxHeight) : 1;
      const int height = frame > 0 ? std::max(drawn, 2) : drawn;
      covered = height - 1;
      return blurIconPath({plain + frame, height});
    });
  }
};

ZoravQuickRoll::ZoravQuickRoll(Node& panel, Node& reelPanel, RandomSource& random)
    : panel_(panel), reelPanel_(reelPanel), random_(random) {
  for (int col : kAllColumns) {
    colArr_[col] = &panel.add<ZoravQuickCol>(panel.size().height, col);
    colArr_[col]->setX(ColumnStrip::columnX(panel.size().width, col, kColumns)).setZOrder(col);
  }
}

void ZoravQuickRoll::initRoll(const Board& board) {
  for (int col : kAllColumns) {
    for (int row = 1; row <= kRows; ++row) {
      colArr_[col]->showRow(row, keyOf(board.columns[col][row - 1]));
    }
  }
}

void ZoravQuickRoll::roll() {
  if (std::exchange(isScroll_, true)) return;
  // stopRoll() may have left this set after an earlier spin. Without the reset, the first leg to
  // end would end this spin before its result.
  isgetresult_ = false;
  panel_.show();
  reelPanel_.hide();
  for (ZoravQuickCol* column : colArr_.values) {
    column->changeBlurTex(random_);
    column->play(column->slideTo(kLegEnd, kFirstLegSeconds, kGatherSpeed),
                 [this, column] { endLeg(*column); });
  }
}

void ZoravQuickRoll::endLeg(ZoravQuickCol& column) {
  // The first strip to get here after the result ends the spin for all strips, wherever they are
  // in their legs.
  if (isgetresult_) return endRoll();
  column.runLeg(kLegEnd, kLegSeconds, [this, &column] { endLeg(column); });
}

void ZoravQuickRoll::endRoll() {
  isScroll_ = false;
  for (ZoravQuickCol* column : colArr_.values) {
    column->stopMotion();
    column->setY(0);
  }
  reelPanel_.show();
  panel_.hide();
}

}  // namespace pemo::zorav
