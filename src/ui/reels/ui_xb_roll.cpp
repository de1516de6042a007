// The treasure reel's ring, its spin and its stops.

#include "ui/reels/ui_xb_roll.h"

#include <algorithm>

#include "base/log.h"

namespace pemo {
namespace {

// A speed is the seconds of a move by one slot.
constexpr float rollMaxSpeed = 0.03f;
constexpr float stopMinSpeed = 0.035f;
constexpr float slowDownMinSpeed = 0.3f;
constexpr float showBlurSpeed = 0.035f;
constexpr float kSlowStopBase = 0.025f;
constexpr float kSlowStopGain = 0.005f;
constexpr float kSlowStopGainsPerTurn = 12;
constexpr float kSlowEnoughToEnd = 0.18f;
constexpr float kSteppingBase = 0.05f;
constexpr float kSteppingGainPerTurn = 0.25f;
constexpr float kSteppingFastest = 0.01f;

constexpr float kStartWait = 0.1f;
constexpr int kClearTurboSteps = 3;
constexpr float kQuickStopHold = 0.1f;
constexpr float springback = 10;
constexpr CellRing::Leg kStopHold{0.05f, 0};
constexpr CellRing::Leg kStopOut{0.07f, 5};
constexpr CellRing::Leg kStopBack{0.1f, 0};
constexpr float kStripStartOffset = 3;

constexpr int kKeyedZ = 20;
constexpr int kLandingWildZ = 10;
constexpr int kLandingScatterZ = 12;

}  // namespace

XBGrid::XBGrid(Stage& stage, std::shared_ptr<const SymbolPictures> pictures, SymbolKey key,
               int index)
    : PictureCell(stage, std::move(pictures), key, index) {
  // The lower left corner of the picture lies on the cell's position, not its centre.
  getNdIcon().setAnchor({0, 0});
}

UIXBRoll::UIXBRoll(Config config, Node& panel, Node& mask, Keys icons, RandomSource& random)
    : config_(std::move(config)),
      rollmask_(mask),
      ring_(panel,
            {.pitch = config_.isTopPanel ? Vec2{config_.icon_w, 0} : Vec2{0, config_.icon_h}}) {
  ring_.build<XBGrid>(config_.rollIconAmount, config_.pictures, icons, random);
  for (XBGrid& cell : cells()) {
    // The top panel runs sideways. Its cells are stacked by slot, with higher slots in front, and
    // begin 3 off their places.
    if (config_.isTopPanel) {
      cell.setZOrder(cell.getIndex());
      cell.setPosition(ring_.placeOf(cell.getIndex(), kStripStartOffset));
    }
    showAniamtion(cell.getIconKey(), cell);
  }
  hideMask();
}

Task UIXBRoll::startRoll() {
  // Cleared before the wait, so that a stop during it sets the flag again and
  // `playAllRollMoveGrid` then does nothing.
  bStopRollReady_ = bStopRollInstant_ = false;
  co_await WaitForSeconds(kStartWait);
  playAllRollMoveGrid(0, /*isSpeed=*/false);
}

void UIXBRoll::startRollAtOnce() {
  bStopRollReady_ = bStopRollInstant_ = false;
  playAllRollMoveGrid(0, /*isSpeed=*/true);
}

void UIXBRoll::playAllRollMoveGrid(int rounds, bool isSpeed) {
  if (bStopRollReady_) return;
  // `rounds` counts steps here. At a start at once the steps 0 to 2 stay sharp and the blur begins
  // with the fourth; a normal start is blurred from the first.
  const bool blurred = !isSpeed || rounds >= kClearTurboSteps;
  ring_.motion().play(playRollNextGird(rollMaxSpeed, blurred), [=, this] {
    hideAllAnimation();
    playAllRollMoveGrid(rounds + 1, isSpeed);
  });
}

void UIXBRoll::stopRoll(Keys icons, Callback stopCallback) {
  const int keyed = snapOnto(icons);
  // There is no slowing down: the keys are in place already, and the cells only rest, move out by
  // 5 and come back. The legs add up to 0.22 s before the callback.
  ring_.motion().play(ring_.sway(1, keyed, {kStopHold, kStopOut, kStopBack}),
                      std::move(stopCallback));
}

void UIXBRoll::quickStopRoll(Keys icons, Callback stopCallback) {
  snapOnto(icons);
  // Nothing moves here; the delay only holds back the callback.
  ring_.motion().play(act::delay(kQuickStopHold), std::move(stopCallback));
}

void UIXBRoll::instantStopRoll(Keys icons) {
  // Until the next start, `stopRollSlow` then only writes its keys, and `StopAllRollMoveGrid` does
  // nothing. Neither calls back.
  bStopRollInstant_ = true;
  snapOnto(icons);
}

void UIXBRoll::stopRollSlow(Keys icons, Callback stopCallback) {
  bStopRollReady_ = true;
  ring_.settle();
  // The cells keep their blur here, unlike in `snapOnto`; it goes as the steps slow down.
  putKeys(icons);
  if (!bStopRollInstant_) SlowDownAllRollMoveGrid(std::move(stopCallback));
}

float UIXBRoll::slowdownSpeed(float num) { return kSlowStopBase + kSlowStopGain * std::abs(num); }

void UIXBRoll::SlowDownAllRollMoveGrid(Callback stopCallback) {
  // 0.025 + 0.06 * turns passes the blur limit of 0.035 s after a sixth of a turn, and the 0.18 s
  // that count as slow enough after about 2.6 turns.
  const auto speedAt = [](float turns) {
    return std::min(slowdownSpeed(kSlowStopGainsPerTurn * turns), slowDownMinSpeed);
  };
  const auto move = [this](float speed, bool) {
    return playRollNextGird(speed, speed < showBlurSpeed);
  };
  ring_.stepHome({.speedAt = speedAt, .slowEnough = kSlowEnoughToEnd, .move = move},
                 std::move(stopCallback));
}

// Writes no keys, so the caller has to put them in place.
void UIXBRoll::StopAllRollMoveGrid(int rounds, Callback stopCallback) {
  if (bStopRollInstant_) return;
  bStopRollReady_ = true;
  ring_.halt();
  // This stop gets faster, not slower: a step takes 0.035 s up to 0.06 turns, 0.025 s at 0.1 turns
  // and 0.01 s from 0.16 turns on. The first steps are therefore sharp and the later ones blurred.
  const auto speedAt = [](float turns) {
    return std::clamp(kSteppingBase - kSteppingGainPerTurn * turns, kSteppingFastest, stopMinSpeed);
  };
  const auto move = [this](float speed, bool isLast) {
    return isLast ? playRollEnd(speed) : playRollNextGird(speed, speed < showBlurSpeed);
  };
  ring_.stepHome({.firstStep = rounds, .speedAt = speedAt, .move = move}, std::move(stopCallback));
}

Action UIXBRoll::playRollNextGird(float speed, bool blurred) {
  showBlur(blurred);
  return ring_.step(speed);
}

Action UIXBRoll::playRollEnd(float speed) {
  showBlur(speed < showBlurSpeed);
  const Action landing = ring_.stepAndBounce(speed, springback);
  // Cells that pass `isDuobaoIcon` lie at 12, in front of those that pass `isBaidaIcon` at 10. The
  // second test wins if a key passes both.
  for (XBGrid& cell : cells()) {
    if (isBaidaIcon(cell.getIconKey())) cell.setZOrder(kLandingWildZ);
    if (isDuobaoIcon(cell.getIconKey())) cell.setZOrder(kLandingScatterZ);
  }
  return landing;
}

void UIXBRoll::showBlur(bool blurred) {
  for (XBGrid& cell : cells()) cell.showBlurIcon(blurred);
}

/// Gives the number of slots that got a key.
int UIXBRoll::putKeys(Keys icons) {
  // One cell of the ring is left without a key, and surplus keys are ignored.
  const int keyed = std::min(ring_.size() - 1, static_cast<int>(icons.size()));
  for (int slot = 1; slot <= keyed; ++slot) {
    // Each slot has a guard of its own. The count returned covers the slots tried, even one where
    // no cell was found.
    getRollPanel().log().guard("reel", [&] { swicthGridIcon(slot, icons[slot - 1]); });
  }
  return keyed;
}

int UIXBRoll::snapOnto(Keys icons) {
  bStopRollReady_ = true;
  // This has to come before `putKeys`, which calls `showAniamtion` for the new keys; later it
  // would hide those as well.
  hideAllAnimation();
  ring_.settle();
  ring_.restack();
  const int keyed = putKeys(icons);
  for (int slot = 1; slot <= keyed; ++slot) findIconByGridIndex(slot)->showBlurIcon(false);
  return keyed;
}

void UIXBRoll::swicthGridIcon(int grid_index, SymbolKey icon_key) {
  XBGrid* cell = findIconByGridIndex(grid_index);
  if (!cell) return;
  cell->switchIcon(icon_key);
  // Slot 1 gets 19 and slot 3 gets 17, so a lower slot lies in front of the one after it.
  cell->setZOrder(kKeyedZ - grid_index);
  showAniamtion(icon_key, *cell);
}

}  // namespace pemo
