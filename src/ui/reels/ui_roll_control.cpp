/*
 * Runs several reel columns as one board: it starts and quick-stops them from left to right, and
 * turns board ids and flat key lists into columns and slots. `startRoll` holds `isSpeedUp_` while
 * it works, and `stopRoll` waits for that flag to clear before it touches a column. The stop
 * callback is reached in two ways, from `stopRoll` itself and from the columns' own reports, which
 * `countReport` numbers.
 */
#include "ui/reels/ui_roll_control.h"

namespace pemo {
namespace {

constexpr int kFramesBetweenLooks = 3;

}  // namespace

UIRollControl::UIRollControl(const UIRoll::Config& columns, std::span<Node* const> panels,
                             RandomSource& random)
    : showRow_(columns.showRow) {
  require(!panels.empty(), "a board needs a panel");
  for (Node* panel : panels) {
    // The callback keeps `this`, so the board must stay at its address.
    uiRolls_.emplace_back(columns, *panel, random).setStopRollCallFunc([this] { countReport(); });
  }
}

Task UIRollControl::startRoll(std::optional<float> interval) {
  isSpeedUp_ = true;
  state_ = State::roll;
  for (UIRoll& column : uiRolls_) {
    column.startRoll();
    if (interval) co_await WaitForSeconds(*interval);
  }
  isSpeedUp_ = false;
}

// The list is taken by value, because the task can be suspended after the caller's own list is
// gone.
Task UIRollControl::stopRoll(std::vector<int> icons, std::optional<float> interval) {
  while (isSpeedUp_) co_await WaitForFrames(kFramesBetweenLooks);
  state_ = State::stop;
  for (int col = 1; col <= showCol(); ++col) {
    uiRolls_[col - 1].quickStopRoll(keysOfColumn(icons, col));
    if (stopRollCallFunc_) stopRollCallFunc_(col, col == showCol(), interval);
    if (interval) co_await WaitForSeconds(*interval);
  }
  state_ = State::idle;
}

void UIRollControl::onRoundClear() {
  state_ = State::idle;
  for (UIRoll& column : uiRolls_) column.onRoundClear();
}

void UIRollControl::initPanelIcon(UIRoll::Keys icons) {
  for (int id = 1; const int key : icons) switchGridIcon(id++, key);
}

void UIRollControl::switchGridIcon(int id, int icon_key) { findGridById(id).switchIcon(icon_key); }

void UIRollControl::setStopIcons(UIRoll::Keys icons) {
  for (int col = 1; UIRoll & column : uiRolls_) column.setStopIcons(keysOfColumn(icons, col++));
}

/// From the bottom up, and so empty if the list does not reach the bottom row.
std::vector<int> UIRollControl::keysOfColumn(UIRoll::Keys icons, int col) const {
  std::vector<int> keys;
  // With 3 rows and 5 columns, column 2 begins at id 12 and goes on with 7 and 2. A list of 10
  // keys gives it nothing.
  const int bottom = (showRow_ - 1) * showCol() + col;
  if (bottom > std::ssize(icons)) return keys;
  for (int id = bottom; id >= 1; id -= showCol()) keys.push_back(icons[id - 1]);
  return keys;
}

UIRoll& UIRollControl::getUIRollById(int id) {
  // An id of 0 would lead to column 0 and so to an index of -1.
  require(id >= 1, "no cell has the id {}", id);
  return uiRolls_[IdToCol(id) - 1];
}

void UIRollControl::setSpeedCutIndex(int index) {
  for (UIRoll& column : uiRolls_) column.setSpeedCutIndex(index);
}

void UIRollControl::setSpringBack(float pixels) {
  for (UIRoll& column : uiRolls_) column.setSpringBack(pixels);
}

void UIRollControl::setStopRollCallFunc(StopCallback func) {
  require(func != nullptr, "the stop needs a callback");
  stopRollCallFunc_ = std::move(func);
}

void UIRollControl::setStopSoundFunc(std::function<void(int)> func) {
  require(func != nullptr, "the stop sound needs a callback");
  stopSoundFunc_ = std::move(func);
}

void UIRollControl::countReport() {
  const int count = reports_ + 1;
  // The count goes from 1 to the number of columns and then starts again. It tells how many
  // columns have reported, not which. It is stored before the callbacks run.
  reports_ = count % showCol();
  onRollStopCall(count, count == showCol());
}

void UIRollControl::onRollStopCall(int count, bool is_all) {
  // Set first, so that the callbacks already find the board idle.
  if (is_all) state_ = State::idle;
  if (stopRollCallFunc_) stopRollCallFunc_(count, is_all, std::nullopt);
  if (stopSoundFunc_) stopSoundFunc_(count);
}

}  // namespace pemo
