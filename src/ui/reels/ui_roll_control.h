#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "ui/reels/ui_roll.h"

namespace pemo {

/// Drives a board of `UIRoll` columns. Its visible cells have ids from 1, row by row from the top
/// left, and every list of keys is in that order. Columns count from 1 at the left. It must
/// outlive its tasks.
class UIRollControl {
 public:
  enum class State { idle, roll, stop };

  /// `stopRoll` calls it for each column, with the column's number and the stop's interval. A
  /// column's own report calls it with the count of such reports, and no interval.
  using StopCallback = std::function<void(int count, bool isAll, std::optional<float> interval)>;

  /// Builds a column of random keys in each panel, left to right.
  UIRollControl(const UIRoll::Config& columns, std::span<Node* const> panels, RandomSource& random);
  UIRollControl(const UIRollControl&) = delete;
  UIRollControl& operator=(const UIRollControl&) = delete;

  /// Starts the columns one by one, waiting `interval` after each.
  Task startRoll(std::optional<float> interval = {});
  /// Lets a start finish, and then quick-stops the columns in the same way. The last may still be
  /// landing when it ends.
  Task stopRoll(std::vector<int> icons, std::optional<float> interval = {});
  void onRoundClear();
  bool checkState(State state) const { return state_ == state; }

  void initPanelIcon(UIRoll::Keys icons);
  void switchGridIcon(int id, int icon_key);
  /// Writes the keys just above the window, which takes a ring of more than twice the rows.
  void setStopIcons(UIRoll::Keys icons);

  /// The slot in its column: 1 is the bottom row.
  int IdToRow(int id) const { return showRow_ - (id - 1) / showCol(); }
  int IdToCol(int id) const { return (id - 1) % showCol() + 1; }
  UIRoll& getUIRollById(int id);
  NDGrid& findGridById(int id) { return getUIRollById(id).findIconByGridIndex(IdToRow(id)); }

  void setSpeedCutIndex(int index);
  void setSpringBack(float pixels);
  void setStopRollCallFunc(StopCallback func);
  /// It comes with a column's own report only.
  void setStopSoundFunc(std::function<void(int count)> func);
  void onRollStopCall(int count, bool is_all);

 private:
  int showCol() const { return static_cast<int>(uiRolls_.size()); }
  std::vector<int> keysOfColumn(UIRoll::Keys icons, int col) const;
  void countReport();

  int showRow_;
  std::deque<UIRoll> uiRolls_;
  StopCallback stopRollCallFunc_;
  std::function<void(int)> stopSoundFunc_;
  State state_ = State::idle;
  int reports_ = 0;
  bool isSpeedUp_ = false;  ///< The columns are being started.
};

}  // namespace pemo
