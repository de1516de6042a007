#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "ui/reels/cell_ring.h"

namespace pemo {

struct SessionRecord;

using IconPictures = ReelPictures<int>;

/// The option of the mahjong slot that swaps in golden tiles (the keys 21 to 29) while a column
/// spins.
struct GoldenBlur {
  bool isShowGoldenBlur = false;
  int rollcol = 0;
  /// Its two mahjong flags are read at each change of picture. Without it both count as clear.
  const SessionRecord* user = nullptr;
};

/// A cell of a `UIRoll`: one picture, centred on it.
class NDGrid final : public PictureCell<int> {
 public:
  using PictureCell::PictureCell;
  using PictureCell::showBlurIcon;

  void showBlurIcon(bool isShow, const GoldenBlur& golden, RandomSource& random);
};

/// A reel column whose cells step down through a panel, which the owner sizes and clips. Slots 1 to
/// `showRow` are the visible rows from the bottom up, and every list of keys begins with slot 1.
/// A stop drops the callback of the stop that it interrupts. The column must outlive its task, and
/// must not be called once its panel is gone.
class UIRoll {
 public:
  using Keys = std::span<const int>;
  using Callback = std::function<void()>;

  struct Config {
    std::shared_ptr<const IconPictures> pictures;
    float icon_h = 0;
    int showRow = 0;
    int rollIconAmount = 0;  ///< The cells of the ring.
    /// The column's number in the mahjong layout, where all columns but 1 and 5 lie half a slot
    /// lower and all moves but the slow stop's are equally fast.
    std::optional<int> rollIndex;
  };

  /// Builds the ring in `panel`, drawing the keys that `icons` lacks.
  UIRoll(Config config, Node& panel, RandomSource& random, Keys icons = {});

  /// Lifts the cells, drops them and spins.
  void startRoll(GoldenBlur golden = {});
  /// The same with a lift of about `PrepareSeconds`, stretched to whole steps so that columns which
  /// start one after another run in step. It ends when the spin begins.
  Task startRollInStep(float PrepareSeconds = 0.05f, GoldenBlur golden = {});

  /// Takes the keys, slows down over one turn and bounces. A higher `col` starts slower.
  void stopRoll(Keys icons, Callback stopCallback = {}, int col = 1);
  /// Takes the keys and slows down over three turns.
  void stopRollSlow(Keys icons, Callback stopCallback = {});
  /// Drops the keys into place; calls back after 0.15 s.
  void quickStopRoll(Keys icons, Callback stopCallback = {});
  /// Until the next start or `onRoundClear`, the first two stops then neither move nor call back.
  void instantStopRoll(Keys icons);
  /// Ends all motion and forgets the stops.
  void onRoundClear();

  /// Writes the keys into the slots just above the visible rows.
  void setStopIcons(Keys icons);
  void swicthGridIcon(int grid_index, int icon_key);
  /// Fails if no cell stands on the slot.
  NDGrid& findIconByGridIndex(int index) const;

  /// Parks the cell of a slot above the ring. The other cells keep their slots until they fall.
  void removeGridIcon(int grid_index) { ring_.takeOut(grid_index); }
  /// Closes the gaps. A cell that falls takes the key of its new slot, if there is one.
  void fallDown(Keys icons, bool isSpeedUp = false);

  /// Calls the column's stop report and dips the visible cells.
  void onRollStopCall();
  void setStopRollCallFunc(Callback func);
  /// The height of the bounces; 0 is none.
  void setSpringBack(float pixels) { springback_ = pixels; }
  /// Kept for the owner: no motion depends on it.
  void setSpeedCutIndex(int index) { speedCutIndex_ = index; }
  int speedCutIndex() const { return speedCutIndex_; }

  Node& getRollPanel() const { return ring_.panel(); }
  float getGridPosY(int index) const { return ring_.placeOf(index).y; }
  int calcNextGirdIndex(int index) const { return ring_.nextSlot(index); }
  /// The whole turns in a count of steps.
  int calcRounds(int num) const { return num / ring_.size(); }
  static float calcGirdMoveSpeed(float num, bool isSlowDown);

 private:
  void lift(float seconds, GoldenBlur golden, Callback then);
  float dropSeconds() const;
  void playAllRollMoveGrid();
  void StopAllRollMoveGrid(int rounds, Callback stopCallback);
  void SlowDownAllRollMoveGrid(Callback stopCallback);
  Action playRollNextGird(float speed);
  Action playRollEnd(float speed);
  float moveSeconds(float speed) const;
  int usable(Keys icons) const;
  void settleOn(Keys icons);
  void snapOnto(Keys icons);

  Config config_;
  RandomSource& random_;
  CellRing ring_;
  GoldenBlur golden_;
  Callback stopRollCallFunc_;
  float springback_ = 30;
  int speedCutIndex_ = 9'999'999;
  bool bStopRollReady_ = false;
  bool bStopRollInstant_ = false;
  bool bIsHuAnimation_ = false;  ///< A slow stop has come since the last start.
};

}  // namespace pemo
