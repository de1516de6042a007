// The board's columns, its result lists and its cascades.

#include "ui/reels/ui_game_roll.h"

#include <fmt/ranges.h>

#include "base/error.h"
#include "base/log.h"
#include "engine/render/pictures.h"
#include "engine/stage.h"

namespace pemo {
namespace {

constexpr std::string_view kFrameList = "res/common/sdbgj_icon_items.plist";
constexpr int kColumnZ = 999;

/// Where a flat list holds the cell of a column and a row. All three count from 0, rows from the
/// bottom.
int listIndex(const GameRollConfig& cfg, int col, int row) {
  // On a board of 5 columns and 3 rows, the bottom left cell has `fromTop` 2 and `fromRight` 4.
  // The four orders, as declared, find it at 10, 14, 4 and 2.
  const int fromTop = cfg.rollRow - 1 - row;
  const int fromRight = cfg.rollCol - 1 - col;
  switch (cfg.rowColType) {
    case RowColType::RowFirst_Top2Bottom_Left2Right:
      return fromTop * cfg.rollCol + col;
    case RowColType::RowFirst_Top2Bottom_Right2Left:
      return fromTop * cfg.rollCol + fromRight;
    case RowColType::RowFirst_Bottom2Top_Right2Left:
      return row * cfg.rollCol + fromRight;
    case RowColType::ColFirst_Top2Bottom_Left2Right:
      return col * cfg.rollRow + fromTop;
  }
  fail("rowColType:{}", static_cast<int>(cfg.rowColType));
}

/// `RESULT_BACK_FROM_FREE`: the symbol i all over column i.
ResultLists resultBackFromFree(const GameRollConfig& cfg) {
  ResultLists lists;
  // Builds each list from a count and a value: with 3 rows, column 2 becomes 2, 2, 2.
  for (int col = 1; col <= cfg.rollCol; ++col) lists.emplace_back(cfg.rollRow, col);
  return lists;
}

}  // namespace

UIGameRoll::UIGameRoll(Node& panel, GameRollConfig cfg, RandomSource& random, Symbols data)
    : cfg_(std::make_shared<const GameRollConfig>(std::move(cfg))) {
  // Checked before the columns are built, as their row height is a division by `rollRow`.
  require(cfg_->rollRow > 0 && cfg_->rollCol > 0 && cfg_->varSpeed > 0,
          "a board needs rows, columns and a speed");
  panel.stage().pictures().addSheet(kFrameList);
  for (int col = 1; col <= cfg_->rollCol; ++col) {
    // The column shows symbol `col` at once, so a board needs at least as many clear pictures as
    // columns.
    auto& strip = panel.add<UIGameCol>(panel.size().height, col, cfg_, random);
    strip.setX(ColumnStrip::columnX(panel.size().width, col, cfg_->rollCol));
    strip.setZOrder(kColumnZ - col);
    colArr_.emplace_back(strip);
  }
  resetSymbolList(data);
}

UIGameRoll::~UIGameRoll() {
  for (const auto& strip : colArr_) {
    // The columns belong to the panel and may be gone before the board, hence the check.
    if (strip) strip->stopAllActions();
  }
}

UIGameCol& UIGameRoll::column(int col) const {
  require(col >= 1 && col <= cfg_->rollCol && colArr_[col - 1], "no column {}", col);
  return *colArr_[col - 1];
}

ResultLists UIGameRoll::setResult(Symbols data) const {
  require(std::ssize(data) == cfg_->rollRow * cfg_->rollCol, "{} symbols for a board of {} x {}",
          data.size(), cfg_->rollCol, cfg_->rollRow);
  // All symbols are checked before a list is built, so bad data leaves the columns' current result
  // untouched.
  for (const int symbol : data) {
    require(symbol >= 1 && symbol <= std::ssize(cfg_->iconPicPaths), "unknown symbol {}", symbol);
  }
  ResultLists lists(cfg_->rollCol);
  for (int col = 0; col < cfg_->rollCol; ++col) {
    for (int row = 0; row < cfg_->rollRow; ++row) {
      // Rows are appended from the bottom up. In the default order, 1 to 6 on 3 columns and 2 rows
      // gives {4, 1}, {5, 2} and {6, 3}.
      lists[col].push_back(data[listIndex(*cfg_, col, row)]);
    }
  }
  return lists;
}

std::optional<ResultLists> UIGameRoll::setFirstResult(ResultLists result) const {
  if (result.empty()) return std::nullopt;
  for (auto& symbols : result) {
    // Cuts from the top: for 3 rows, {1, 2, 3, 4} becomes {1, 2, 3}. Shorter lists stay short.
    if (std::ssize(symbols) > cfg_->rollRow) symbols.resize(cfg_->rollRow);
  }
  return result;
}

// All columns hold the same lists, so a removal in one column edits the object that the others
// see.
void UIGameRoll::share(const std::shared_ptr<ResultLists>& result) {
  for (const auto& strip : colArr_) strip->setResult(result);
}

void UIGameRoll::resetSymbolList(Symbols data) {
  // Must precede the loop, in which each column reads its symbols from the shared lists.
  share(std::make_shared<ResultLists>(data.empty() ? resultBackFromFree(*cfg_) : setResult(data)));
  for (const auto& strip : colArr_) strip->resetSymbolList();
}

void UIGameRoll::printData(const ResultLists& data) const {
  for (int col = 1; const auto& symbols : data) {
    column(1).log().debug("========col====col{} :{}", col++, fmt::join(symbols, ""));
  }
}

ColRow UIGameRoll::getColRow(int posId) const {
  // Position 0 would otherwise come out as column 0. Rows count from the bottom here, unlike in
  // `UIGameCol::getColRow`.
  require(posId >= 1, "no position {}", posId);
  return {(posId - 1) % cfg_->rollCol + 1, (posId - 1) / cfg_->rollCol + 1};
}

StripCell& UIGameRoll::findGridById(int pos) const {
  const auto [col, row] = getColRow(pos);
  // The row is used as a place: once row 2 is removed, its position finds the cell from row 3
  // until the fall.
  return column(col).icon(row);
}

void UIGameRoll::switchGridIcon(int pos, int index) {
  const auto [col, row] = getColRow(pos);
  column(col).playAnim(row, index);
}

void UIGameRoll::removeWinIcon(int pos, const CellCallback& delCallback) {
  if (pos < 1) return;
  const auto [col, row] = getColRow(pos);
  column(col).removeWinIcon(row, delCallback);
}

void UIGameRoll::removeWholeColIcon(int col, const CellCallback& delCallback) {
  // Going upwards skips nothing, because the column looks rows up by `posId`, not by their
  // shifting places.
  for (int row = 1; row <= cfg_->rollRow; ++row) column(col).removeWinIcon(row, delCallback);
}

void UIGameRoll::replaceWinIcon(int pos, int replaceIcon, const CellCallback& callback) {
  if (pos < 1) return;
  const auto [col, row] = getColRow(pos);
  column(col).replaceWinIcon(row, replaceIcon, callback);
}

void UIGameRoll::fallDownAgain(const std::function<void(int)>& fallCallback) {
  for (const auto& strip : colArr_) {
    // Each column gets its own copy of the callback and reports its own number; one without gaps
    // does so during this call.
    if (strip) strip->fallDownAgain(isSpeedUp_, fallCallback);
  }
}

}  // namespace pemo
