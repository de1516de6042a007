/*
 * Builds a column of cells and moves it in two ways: the whole strip jumps and slides by multiples
 * of the window height, and single cells fall in a cascade. `rows_` keeps the cells by the row
 * they were built on, while `iconArr_` holds the result cells by their current place. `takeOut`
 * moves cells from there to `disIconArr_`; `fall` then closes the gaps and brings them back on
 * top.
 */
#include "ui/reels/column_strip.h"

#include <cmath>

#include "base/error.h"

namespace pemo {
namespace {

constexpr int kPictureZ = 1;
constexpr float kParkingPitch = 175;
constexpr float kParkingMargin = 50;

}  // namespace

StripCell::StripCell(Stage& stage, int row, std::optional<float> foot)
    : Node(stage), posId(row), iconImg_(add<Sprite>()) {
  setTag(row).setZOrder(-row);
  iconImg_.setZOrder(kPictureZ);
  if (foot) iconImg_.setAnchor({0.5f, 0}).setY(*foot);
}

// Also undoes what an earlier effect left on the picture: running actions, hiding, fading and the
// skeleton.
void StripCell::showSymbol(int symbol, std::string_view path) {
  iconImg_.stopAllActions();
  iconImg_.setPicture(path).show().setOpacity(kOpaque);
  removeSkel();
  index = symbol;
}

void StripCell::reset() {
  iconImg_.stopAllActions();
  iconImg_.setScale(1);
  setOpacity(kOpaque);
}

void StripCell::removeSkel() {
  if (skel_) skel_->removeFromParent();
}

ColumnStrip::ColumnStrip(Stage& stage, const Shape& shape) : Node(stage), shape_(shape) {
  require(shape.lowestRow <= 1 && shape.resultRows >= 1 && shape.resultRows <= shape.highestRow,
          "the rows {}..{} cannot hold {} results", shape.lowestRow, shape.highestRow,
          shape.resultRows);
  std::optional<float> foot;
  // Pictures hang from a common foot: a fixed height of 120 puts it 60 below the cell's point,
  // whatever the real height of each picture. `standsOnRow` overrides this with 0.
  if (shape.fixedPictureHeight) foot = -*shape.fixedPictureHeight / 2;
  if (shape.standsOnRow) foot = 0;
  for (int row = shape.lowestRow; row <= shape.highestRow; ++row) {
    auto& cell = add<StripCell>(row, foot);
    cell.setPosition(getItemPosByRow(row));
    rows_.push_back(&cell);
    if (row >= 1 && row <= shape.resultRows) iconArr_.push_back(&cell);
  }
}

// Columns count from 1 and the result is a centre: width 500 with 5 columns gives 50 for the first
// and 450 for the last.
float ColumnStrip::columnX(float width, int col, int count) {
  return width / static_cast<float>(count) * (static_cast<float>(col) - 0.5f);
}

// At a row height of 100, row 3 lies at 250, its middle, or at 200, its lower edge, if cells stand
// on the row.
Vec2 ColumnStrip::getItemPosByRow(int row) const {
  return {0, (static_cast<float>(row) - (shape_.standsOnRow ? 1 : 0.5f)) * shape_.rowHeight};
}

float ColumnStrip::getPosY(int place) const { return std::floor(getItemPosByRow(place).y); }

StripCell& ColumnStrip::icon(int place) const {
  require(place >= 1 && place <= std::ssize(iconArr_), "no cell at place {}", place);
  return *iconArr_[place - 1];
}

StripCell& ColumnStrip::cellAt(int row) const {
  require(row >= shape_.lowestRow && row <= shape_.highestRow, "no cell on row {}", row);
  // Rows may start below 1: with a lowest row of -1, row 1 is at index 2.
  return *rows_[row - shape_.lowestRow];
}

void ColumnStrip::paintRows(int first, int last, const std::function<std::string(int)>& pathOf) {
  for (int row = first; row <= last; ++row) cellAt(row).iconImg().setPicture(pathOf(row));
}

void ColumnStrip::play(Action motion, std::function<void()> then) {
  motion_.play(std::move(motion), std::move(then));
}

void ColumnStrip::runLeg(float windows, float seconds, std::function<void()> then) {
  play(act::sequence({jumpTo(-1), slideTo(windows, seconds)}), std::move(then));
}

Action ColumnStrip::jumpTo(float windows) const {
  return act::place({position().x, windows * shape_.windowHeight});
}

Action ColumnStrip::slideTo(float windows, float seconds, Ease ease) const {
  return act::moveTo(seconds, {position().x, windows * shape_.windowHeight}, ease);
}

// The closing jump goes unnoticed only if the window shows the same pictures at both offsets.
Action ColumnStrip::landing(float windows, float seconds) const {
  return act::sequence({slideTo(windows, seconds), jumpTo(0)});
}

Action ColumnStrip::dropIn(float seconds) const {
  return act::sequence({jumpTo(1), slideTo(0, seconds)});
}

// A window 600 high with 5 rows parks place 5 at 600 + 175 + 50 = 825 and place 1 at 1525.
float ColumnStrip::parkingY(int place) const {
  return shape_.windowHeight + static_cast<float>(shape_.windowRows + 1 - place) * kParkingPitch +
         kParkingMargin;
}

// Later places move down by one at once: after place 2 is taken out, the former place 3 answers to
// 2. Take several out from the highest place down.
void ColumnStrip::takeOut(int place) {
  StripCell& cell = icon(place);
  cell.stopAllActions();
  cell.setY(parkingY(place)).setOpacity(0);
  cell.iconImg().setScale(1);
  std::erase(iconArr_, &cell);
  disIconArr_.push_back(&cell);
}

bool ColumnStrip::fall(Fall fall) {
  if (disIconArr_.empty()) return false;
  for (StripCell* cell : iconArr_) cell->reset();
  for (StripCell* cell : disIconArr_) cell->reset();
  for (int place = 1; place <= std::ssize(iconArr_); ++place) {
    // `posId` still holds the old place, so a difference from the index means that there is a gap
    // below.
    if (icon(place).posId != place) fallTo(icon(place), place, fall);
  }
  runAction(act::call([this, fall = std::move(fall)] { bringBack(fall); }));
  return true;
}

void ColumnStrip::bringBack(const Fall& fall) {
  // The list is emptied before `refill` runs, so the loop walks its own copy. With 3 of 5 cells
  // left, the returning ones get places 4 and 5.
  for (StripCell* cell : std::exchange(disIconArr_, {})) {
    iconArr_.push_back(cell);
    const int place = static_cast<int>(iconArr_.size());
    cell->setY(parkingY(place));
    fall.refill(*cell, place);
    fallTo(*cell, place, fall);
  }
}

void ColumnStrip::fallTo(StripCell& cell, int place, const Fall& fall) {
  cell.stopAllActions();
  cell.setOpacity(kOpaque);
  cell.iconImg().setOpacity(kOpaque);
  // Place and target height are set before the motion starts, so they describe where the cell will
  // land, not where it is.
  cell.posId = place;
  cell.posY = getPosY(place);
  cell.runAction(fall.way(cell, cell.posY));
}

}  // namespace pemo
