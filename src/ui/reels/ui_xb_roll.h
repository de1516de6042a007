#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/reels/cell_ring.h"
#include "ui/reels/symbol_key.h"

namespace pemo {

class ClipPlayer;

using SymbolPictures = ReelPictures<SymbolKey>;

/// A cell of the treasure reel. Its picture stands on the cell's origin, so a tall symbol reaches
/// over the slots above.
class XBGrid final : public PictureCell<SymbolKey> {
 public:
  XBGrid(Stage& stage, std::shared_ptr<const SymbolPictures> pictures, SymbolKey key, int index);

  /// The looping clip of a scatter or a wild, or null.
  ClipPlayer* mark() const;
  void setMark(ClipPlayer& mark);
  void removeMark();

 private:
  Weak<Node> animation_;
};

/// One reel of the treasure slot: a column whose cells step down, or the top strip, whose cells
/// step left. It spins without knowing its result and is stopped on a list of keys:
///
///     UIXBRoll reel({.pictures = pictures}, panel, mask, firstKeys, random);
///     co_await reel.startRoll();
///     reel.stopRoll(keys, [] { ... });
///     reel.removeGridIcon(5);
///     reel.fallDown(keysAfter, 1);
///     co_await reel.fallDownAgain(keysAfter, 1);
///
/// Every list of keys begins with slot 1: the bottom of a column, the left end of the strip. A
/// column's board is its slots 4 to 8, the strip's its slots 1 to 4. A key without a picture is
/// logged and leaves its cell as it was. A stop drops the callback of the stop that it interrupts.
/// The reel must outlive its tasks, and must not be called once its panel is gone.
class UIXBRoll {
 public:
  using Keys = std::span<const SymbolKey>;
  using Callback = std::function<void()>;

  static constexpr int kScatter = 12;
  static constexpr int kWild = 13;

  struct Config {
    std::shared_ptr<const SymbolPictures> pictures;  ///< Shared by all the reels of a board.
    bool isTopPanel = false;
    float icon_h = 110;
    float icon_w = 125;
    int rollIconAmount = 10;  ///< The cells of the ring.
    /// Holds scatter.json ("animation1", "animation2"), wild.json ("animation1" to "animation4")
    /// and smokecut.json ("animation"). A mark's origin is the middle of its symbol, the smoke's
    /// the middle of the symbol's lower edge.
    std::string clipFolder = "res/game/zorav/animation/";
  };

  /// Builds the ring in `panel`, drawing the keys that `icons` lacks, and hides `mask`. A mask that
  /// is a child of the panel covers every cell but the lifted ones.
  UIXBRoll(Config config, Node& panel, Node& mask, Keys icons, RandomSource& random);

  // Spinning.

  /// Waits 0.1 s and then spins, unless a stop has come meanwhile.
  Task startRoll();
  /// The turbo start: at once, and with clear pictures for three steps.
  void startRollAtOnce();

  /// Snaps onto the keys and bounces; calls back after 0.22 s.
  void stopRoll(Keys icons, Callback stopCallback = {});
  /// Snaps onto the keys; calls back after 0.1 s.
  void quickStopRoll(Keys icons, Callback stopCallback = {});
  /// Snaps onto the keys. Until the next start, the two stops below neither step nor call back.
  void instantStopRoll(Keys icons);
  /// Takes the keys and slows down over whole turns: three, in 3.36 s, with ten cells.
  void stopRollSlow(Keys icons, Callback stopCallback = {});
  /// Steps on, from step `rounds`, to where the last stop stood, and bounces.
  void StopAllRollMoveGrid(int rounds, Callback stopCallback = {});

  // Cascades. After taking `cleanNum` cells out, call a first fall and then its second one, both
  // with the keys as they are after the cascade.

  /// Parks the cell of a slot beyond the ring. The other cells keep their slots until they fall.
  void removeGridIcon(int grid_index);
  /// First fall: the cells that stay on the board.
  void fallDown(Keys icons, int cleanNum);
  /// Second fall: the cells that come in. A column waits two frames after each.
  Task fallDownAgain(std::vector<SymbolKey> icons, int cleanNum);
  /// The slower pair of the scatter teaser.
  void dbFallDown(Keys icons, int cleanNum);
  void dbSlowFallDown(Keys icons, int cleanNum);

  /// Puts a key, and its mark, on the cell of a slot.
  void swicthGridIcon(int grid_index, SymbolKey icon_key);
  void showMask();
  void hideMask();
  /// Lifts a cell over the mask. `row` counts the cells from 1, so it is the slot plus one.
  void showRemoveNode(int row);

  // Marks.

  static bool isDuobaoIcon(SymbolKey icon);
  static bool isBaidaIcon(SymbolKey icon);
  /// Gives a cell on the board the mark that a scatter or wild key calls for, if it has none.
  void showAniamtion(SymbolKey icon_key, XBGrid& ndGrid);
  void hideAllAnimation();
  void hideWildAnimation();
  /// Pulses the scatters' marks.
  void freeAniBoom();
  void playSmokeAni(XBGrid& ndGrid);

  Node& getRollPanel() const { return ring_.panel(); }
  XBGrid* findIconByGridIndex(int index) const { return static_cast<XBGrid*>(ring_.find(index)); }
  int calcNextGirdIndex(int index) const { return ring_.nextSlot(index); }
  float getGridPosY(int index) const { return static_cast<float>(index - 1) * config_.icon_h; }
  float getTopGridPosX(int index) const { return static_cast<float>(index - 1) * config_.icon_w; }
  static float slowdownSpeed(float num);

 private:
  auto cells() const { return ring_.cells<XBGrid>(); }
  int boardLimit() const;

  void playAllRollMoveGrid(int rounds, bool isSpeed);
  void SlowDownAllRollMoveGrid(Callback stopCallback);
  Action playRollNextGird(float speed, bool blurred);
  Action playRollEnd(float speed);
  void showBlur(bool blurred);
  int putKeys(Keys icons);
  int snapOnto(Keys icons);

  void firstFall(Keys icons, int cleanNum, const std::function<float(int drop)>& legSeconds);
  std::vector<XBGrid*> incomingCells(int cleanNum) const;
  void secondFall(XBGrid& cell, Keys icons, int cleanNum, float legSeconds, float rebound);
  void dropCell(XBGrid& cell, int slot, Keys icons, const Action& fall);
  void addMark(XBGrid& cell, std::string_view file, SymbolKey key);

  Config config_;
  Node& rollmask_;
  CellRing ring_;
  bool bStopRollReady_ = false;
  bool bStopRollInstant_ = false;
};

}  // namespace pemo
