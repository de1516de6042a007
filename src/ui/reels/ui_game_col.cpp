/*
 * Fills one reel column with symbols and filler pictures, and carries out its removals and falls.
 * The result list and `iconArr` both count places from the bottom, and a removal takes the same
 * place out of each. The owner then appends symbols to the list, and `fallDownAgain` has `refill`
 * show them on the returning cells. Rows given by callers are matched through `posId`, which holds
 * until a fall, while the places above a removed cell shift at once.
 */
#include "ui/reels/ui_game_col.h"

#include <algorithm>

#include "base/log.h"
#include "base/random_source.h"

namespace pemo {
namespace {

constexpr float kSpeedUpSeconds = 0.15f;

/// The seconds of a fall: its wait for each column, then past the target, back above it, onto it.
struct FallTimes {
  float waitPerColumn;
  float over;
  float back;
  float rest;
};
constexpr FallTimes kNormalFall{0.08f, 0.15f, 0.15f, 0.1f};
constexpr FallTimes kQuickFall{0.04f, 0.08f, 0.08f, 0.08f};
// A cell bound for height 100 runs to 85, rises to 110 and settles at 100.
constexpr float kFallOver = 15;
constexpr float kFallBack = 10;

// With 3 rows the cells run from 0 to 18: 1 to 3 hold the result, 4 to 15 are the blur band and 16
// to 18 the landing band.
ColumnStrip::Shape shapeOf(const GameRollConfig& cfg, float windowHeight) {
  return {.windowHeight = windowHeight,
          .rowHeight = windowHeight / static_cast<float>(cfg.rollRow),
          .windowRows = cfg.rollRow,
          .resultRows = cfg.rollRow,
          .lowestRow = 0,
          .highestRow = (UIGameCol::NORMAL_CIRCLE + 1) * cfg.rollRow,
          .fixedPictureHeight = cfg.rollFixedIconH};
}

const std::string& pathOf(const std::vector<std::string>& paths, int symbol) {
  require(symbol >= 1 && symbol <= std::ssize(paths), "no picture for the symbol {}", symbol);
  return paths[symbol - 1];
}

}  // namespace

// The first result needs `col` lists, since `result()` reads entry `col - 1`: column 3 starts with
// three lists of threes. It is sized from `cfg_`, because `cfg` has been moved from by then.
UIGameCol::UIGameCol(Stage& stage, float windowHeight, int col,
                     std::shared_ptr<const GameRollConfig> cfg, RandomSource& random)
    : ColumnStrip(stage, shapeOf(*cfg, windowHeight)),
      col_(col),
      cfg_(std::move(cfg)),
      random_(random),
      result_(std::make_shared<ResultLists>(col, std::vector(cfg_->rollRow, col))) {
  add<Sprite>().setFrame("blank").setName("prtNode").setSize({0, 0});
  resetSymbolList();
  playAnim(0, Filler::clear);
  paintRows(cfg_->rollRow + 1, shape().highestRow,
            [this](int) { return fillerPath(Filler::blurred); });
  setTopBottomRowOpacity(0);
}

void UIGameCol::playAnim(int i, int index) {
  StripCell& cell = icon(i);
  cell.showSymbol(index, pathOf(cfg_->iconPicPaths, index));
  if (cfg_->UseSprite) runIconAni(cell.iconImg(), index);
  // Comes after `showSymbol`, which puts the picture back at rest.
  if (cfg_->getIconScale) cell.iconImg().setScale(cfg_->getIconScale(index));
}

void UIGameCol::playAnim(int row, Filler filler) {
  cellAt(row).iconImg().setPicture(fillerPath(filler));
}

// Runs the symbol's animation whether or not `UseSprite` is set, unlike `playAnim`.
void UIGameCol::switchIcon(Sprite& node, int index) const {
  node.stopAllActions();
  node.setPicture(pathOf(cfg_->iconPicPaths, index)).setTag(index);
  runIconAni(node, index);
}

void UIGameCol::runIconAni(Sprite& picture, int index) const {
  if (!cfg_->getIconAni) return;
  if (const auto action = cfg_->getIconAni(index)) picture.runAction(*action);
}

std::string UIGameCol::fillerPath(Filler filler) const {
  // A draw beyond the end of the chosen list fails in `pathOf`, so both lists must cover the
  // filler amount.
  return pathOf(filler == Filler::clear ? cfg_->iconPicPaths : cfg_->blurIconPicPaths,
                random_.between(1, cfg_->blurIconAmount.value_or(cfg_->iconAmount)));
}

void UIGameCol::changeBlurTex() {
  for (int row = cfg_->rollRow + 1; row <= lastBlurRow(); ++row) playAnim(row, Filler::blurred);
}

// Leaves the landing band as it is, because `lastBlurRow` ends below it.
void UIGameCol::setTopBottomRowOpacity(int opacity) {
  cellAt(0).setOpacity(opacity);
  for (int row = cfg_->rollRow + 1; row <= lastBlurRow(); ++row) cellAt(row).setOpacity(opacity);
}

void UIGameCol::resetSymbolList() {
  for (int place = 1; place <= cfg_->rollRow; ++place) {
    playAnim(place, result().at(place - 1));
    icon(place).setX(0);
  }
}

void UIGameCol::showSymbolList() {
  for (StripCell* cell : iconArr()) cell->iconImg().show();
}

void UIGameCol::speedUp() {
  for (StripCell* cell : iconArr()) {
    cell->reset();
    cell->runAction(act::repeatForever(act::moveBy(kSpeedUpSeconds, {0, -shape().windowHeight})));
  }
}

// After row 2 of 3 is taken out, row 3 is found at place 2 and row 2 gives 0.
int UIGameCol::placeOfRow(int dataRow) const {
  const auto found = std::ranges::find(iconArr(), dataRow, &StripCell::posId);
  return found == iconArr().end() ? 0 : static_cast<int>(found - iconArr().begin()) + 1;
}

StripCell* UIGameCol::getIcon(int dataRow) const {
  const int place = placeOfRow(dataRow);
  return place > 0 ? &icon(place) : nullptr;
}

ColRow UIGameCol::getColRow(int pos) const {
  // With 5 columns and 3 rows, position 7 is column 2, row 2, and position 1 is column 1, row 3.
  return {(pos - 1) % cfg_->rollCol + 1, cfg_->rollRow - (pos - 1) / cfg_->rollCol};
}

void UIGameCol::printData() const {
  log().debug("=====删除数据后=======");
  log().debug("=======#self.iconArr ====={} col:{}", iconArr().size(), col_);
}

void UIGameCol::removeWinIcon(int row, const CellCallback& delCallback) {
  const int place = placeOfRow(row);
  if (place == 0) return;
  // Called before `takeOut`, while the cell still stands at its place.
  if (delCallback) delCallback(icon(place), icon(place).index);
  takeOut(place);
  if (place <= std::ssize(result())) result().erase(result().begin() + place - 1);
}

void UIGameCol::replaceWinIcon(int row, int replaceIcon, const CellCallback& callback) {
  const int place = placeOfRow(row);
  if (place == 0) return;
  // Looked up first, so that a symbol without a picture fails before the callback runs or the cell
  // changes.
  const std::string& path = pathOf(cfg_->iconPicPaths, replaceIcon);
  StripCell& cell = icon(place);
  if (callback) callback(cell, cell.index);
  cell.index = result().at(place - 1) = replaceIcon;
  cell.iconImg().stopAllActions();
  cell.iconImg().setPicture(path).show().setScale(1);
}

void UIGameCol::fallDownAgain(bool isSpeedUp, std::function<void(int)> fallCallback) {
  const FallTimes times = isSpeedUp ? kQuickFall : kNormalFall;
  // Shared by the sequences of all falling cells: the first to land empties it, and the later ones
  // find nothing to call.
  const auto pending = std::make_shared<std::function<void(int)>>(std::move(fallCallback));
  const auto report = [this, pending] {
    if (const auto callback = std::exchange(*pending, nullptr)) callback(col_);
  };
  const auto way = [=, this](StripCell&, float y) {
    // Column 3 waits 0.24 s in a normal fall and lands 0.4 s after that.
    return act::sequence({act::delay(times.waitPerColumn * static_cast<float>(col_)),
                          act::moveTo(times.over, {0, y - kFallOver}),
                          act::moveTo(times.back, {0, y + kFallBack}),
                          act::moveTo(times.rest, {0, y}), act::call(report)});
  };
  if (!fall({way, [this](StripCell& cell, int place) { refill(cell, place); }})) report();
}

void UIGameCol::refill(StripCell& cell, int place) {
  // Cells keep the depth of their old rows when they change places, so the order is set again from
  // the bottom up to this place.
  for (int below = 1; below <= place; ++below) icon(below).setZOrder(-below);
  // A list of 2 symbols at place 3 grows by the cell's old symbol, so the read below stays in
  // range.
  if (std::ssize(result()) < place) result().resize(place, cell.index);
  playAnim(place, result()[place - 1]);
}

}  // namespace pemo
