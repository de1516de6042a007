/*
 * Spins a column of picture cells by moving the ring one slot at a time, and brings it to rest on
 * given keys. A start lifts and drops the cells, and from then on each finished step plays the
 * next until `bStopRollReady_` is set. The stops go through `settleOn`, which sets that flag and
 * writes the keys into the slots; the ring then steps home ever more slowly, drops in from above
 * or stays put. `bStopRollInstant_` keeps the two stepping stops still after an instant one. Both
 * flags hold until the next lift or `onRoundClear`.
 */
#include "ui/reels/ui_roll.h"

#include <algorithm>
#include <cmath>

#include "services/session/user_data.h"

namespace pemo {
namespace {

// A speed is the seconds of a move by one slot.
constexpr float rollMaxSpeed = 0.045f;
constexpr float stopMinSpeed = 0.055f;
constexpr float slowDownMinSpeed = 0.3f;
constexpr float showBlurSpeed = 0.05f;
constexpr float kSlowDownGain = 0.005f;
constexpr float kStopGainsPerTurn = 10;
constexpr float kSlowStopGainsPerTurn = 12;

constexpr float kLift = 60;
constexpr float kLiftSeconds = 0.1f;
constexpr float kQuickDropSeconds = 0.1f;
constexpr float kQuickRestSeconds = 0.05f;
constexpr float kDipSeconds = 0.2f;
constexpr float kDipBackSeconds = 0.1f;

constexpr CellRing::Leg kFallOver{0.1f, -15};
constexpr CellRing::Leg kFallBack{0.15f, 10};
constexpr CellRing::Leg kFallRest{0.1f, 0};
constexpr int kLongestShortFall = 3;
constexpr float kLongFallFactor = 3;
constexpr float kFallSpeedUp = 1.5f;

constexpr float kMahjongSpeed = 0.04f;
constexpr float kMahjongScale = 1.02f;
constexpr int kLastMahjongColumn = 5;
constexpr int kGoldenColumn = 3;
constexpr int kTileKinds = 9;
constexpr int kGoldenOffset = 20;

CellRing::Slots slotsOf(const UIRoll::Config& config, const Node& panel) {
  const int column = config.rollIndex.value_or(1);
  // Without a `rollIndex` the column counts as 1 and is not lowered.
  const bool lowered = column != 1 && column != kLastMahjongColumn;
  return {.first = {panel.size().width / 2, lowered ? 0 : config.icon_h / 2},
          .pitch = {0, config.icon_h}};
}

// Rounds down to a hundredth of a millisecond: 0.0123456 s becomes 0.01234 s.
float truncated(double seconds) {
  constexpr double kTicksPerSecond = 100'000;
  return static_cast<float>(std::floor(seconds * kTicksPerSecond) / kTicksPerSecond);
}

}  // namespace

void NDGrid::showBlurIcon(bool isShow, const GoldenBlur& golden, RandomSource& random) {
  const auto blurAsTile = [&](bool isGolden) {
    load(random.between(1, kTileKinds) + (isGolden ? kGoldenOffset : 0), /*blurred=*/true);
  };
  const int key = getIconKey();
  if (isShow && hasBlur(key)) {
    // A cell takes a random tile as it turns from sharp to blurred: 21 to 29, or 1 to 9 while the
    // user's `isFirstRollInFreeGame` is set.
    if (!isBlurred() && golden.isShowGoldenBlur) {
      return blurAsTile(!golden.user || !golden.user->isFirstRollInFreeGame);
    }
    const bool turnsGolden = golden.user && golden.user->isStartShowGoldnMahjong;
    // In column 3 a cell that is already blurred draws a new golden tile at each step while the
    // flag is set.
    if (isBlurred() && golden.rollcol == kGoldenColumn && turnsGolden) return blurAsTile(true);
  }
  // The key has to change before the sharp picture is shown: 5 becomes 25. Keys above 9 stay as
  // they are.
  if (!isShow && isBlurred() && golden.isShowGoldenBlur && key <= kTileKinds) {
    setIconKey(key + kGoldenOffset);
  }
  showBlurIcon(isShow);
}

// `config_` is declared before `ring_`, so `slotsOf` reads the config after the move. `random` is
// kept by reference and used during spins, so it must outlive the column.
UIRoll::UIRoll(Config config, Node& panel, RandomSource& random, Keys icons)
    : config_(std::move(config)), random_(random), ring_(panel, slotsOf(config_, panel)) {
  require(config_.icon_h > 0 && config_.showRow > 0, "a reel needs a slot height and rows");
  ring_.build<NDGrid>(config_.rollIconAmount, config_.pictures, icons, random);
  if (!config_.rollIndex) return;
  for (RingCell& cell : ring_.cells()) cell.setScale(kMahjongScale);
}

void UIRoll::startRoll(GoldenBlur golden) {
  lift(kLiftSeconds, golden, [this] { playAllRollMoveGrid(); });
}

Task UIRoll::startRollInStep(float PrepareSeconds, GoldenBlur golden) {
  // With slots 120 high the drop takes 0.0225 s. The default 0.05 s then gives floor(0.0725 /
  // 0.045) + 1 = 2 steps, so lift and drop together last 0.09 s and the lift about 0.0675 s.
  const float steps = std::floor((PrepareSeconds + dropSeconds()) / rollMaxSpeed) + 1;
  const float liftSeconds = truncated(rollMaxSpeed * steps - dropSeconds());
  lift(liftSeconds, golden, {});
  co_await WaitForSeconds(liftSeconds + dropSeconds());
  // A stop that came during the wait has set `bStopRollReady_`, and the spin then does not begin.
  playAllRollMoveGrid();
}

void UIRoll::lift(float seconds, GoldenBlur golden, Callback then) {
  golden_ = golden;
  bStopRollReady_ = bStopRollInstant_ = bIsHuAnimation_ = false;
  ring_.motion().play(ring_.sway(0, ring_.size(), {{seconds, kLift}, {dropSeconds(), 0}}),
                      std::move(then));
}

/// The cells come down from the lift as fast as they will spin.
float UIRoll::dropSeconds() const { return truncated(kLift * rollMaxSpeed / config_.icon_h); }

void UIRoll::playAllRollMoveGrid() {
  if (bStopRollReady_) return;
  ring_.motion().play(playRollNextGird(rollMaxSpeed), [this] { playAllRollMoveGrid(); });
}

void UIRoll::stopRoll(Keys icons, Callback stopCallback, int col) {
  settleOn(icons);
  // After an instant stop the keys are still written, but the callback is dropped without a call.
  if (!bStopRollInstant_) StopAllRollMoveGrid(col - 1, std::move(stopCallback));
}

void UIRoll::stopRollSlow(Keys icons, Callback stopCallback) {
  // Makes `moveSeconds` follow the speed curve in a mahjong column too. The next lift clears it.
  bIsHuAnimation_ = true;
  settleOn(icons);
  if (!bStopRollInstant_) SlowDownAllRollMoveGrid(std::move(stopCallback));
}

void UIRoll::quickStopRoll(Keys icons, Callback stopCallback) {
  snapOnto(icons);
  const int keyed = usable(icons);
  // The keyed cells are raised within the call, and the first leg of the motion holds them there.
  // The second brings them down, and the third only delays the callback.
  for (int slot = 1; slot <= keyed; ++slot) {
    findIconByGridIndex(slot).setPosition(ring_.placeOf(slot, springback_));
  }
  ring_.motion().play(
      ring_.sway(1, keyed, {{0, springback_}, {kQuickDropSeconds, 0}, {kQuickRestSeconds, 0}}),
      std::move(stopCallback));
}

void UIRoll::instantStopRoll(Keys icons) {
  bStopRollInstant_ = true;
  snapOnto(icons);
}

void UIRoll::onRoundClear() {
  bStopRollReady_ = bStopRollInstant_ = false;
  ring_.halt();
}

// More seconds mean a slower move: a `num` of 2 gives 0.045 + 2 * 0.005 = 0.055 s.
float UIRoll::calcGirdMoveSpeed(float num, bool isSlowDown) {
  return rollMaxSpeed + (isSlowDown ? std::abs(num) * kSlowDownGain : 0);
}

void UIRoll::StopAllRollMoveGrid(int rounds, Callback stopCallback) {
  // A step grows from 0.045 s to the limit of 0.055 s within 0.2 turns. It passes 0.0525 s, which
  // counts as slow enough, after 0.15 turns, so a single turn will do.
  const auto speedAt = [](float turns) {
    return std::min(calcGirdMoveSpeed(kStopGainsPerTurn * turns, true), stopMinSpeed);
  };
  const auto move = [this](float speed, bool isLast) {
    return isLast ? playRollEnd(speed) : playRollNextGird(speed);
  };
  ring_.stepHome({rounds, speedAt, (stopMinSpeed + showBlurSpeed) / 2, move},
                 std::move(stopCallback));
}

void UIRoll::SlowDownAllRollMoveGrid(Callback stopCallback) {
  // 0.045 + 0.06 * turns reaches the 0.2 s that count as slow enough after about 2.6 turns, hence
  // the three turns. The last step is a plain one, without a bounce.
  const auto speedAt = [](float turns) {
    return std::min(calcGirdMoveSpeed(kSlowStopGainsPerTurn * turns, true), slowDownMinSpeed);
  };
  const auto move = [this](float speed, bool) { return playRollNextGird(speed); };
  ring_.stepHome({0, speedAt, slowDownMinSpeed * 2 / 3, move}, std::move(stopCallback));
}

Action UIRoll::playRollNextGird(float speed) {
  for (NDGrid& cell : ring_.cells<NDGrid>()) {
    cell.showBlurIcon(speed < showBlurSpeed, golden_, random_);
  }
  return ring_.step(moveSeconds(speed));
}

Action UIRoll::playRollEnd(float speed) {
  for (NDGrid& cell : ring_.cells<NDGrid>()) cell.showBlurIcon(speed < showBlurSpeed);
  return ring_.stepAndBounce(moveSeconds(speed), springback_);
}

float UIRoll::moveSeconds(float speed) const {
  // Only the movement is fixed. The blur goes by the speed passed in, so these cells turn sharp at
  // the same point of a stop as others.
  return config_.rollIndex && !bIsHuAnimation_ ? kMahjongSpeed : speed;
}

int UIRoll::usable(Keys icons) const {
  // Slot 0 never gets a key, and surplus keys are ignored.
  return std::min(ring_.size() - 1, static_cast<int>(icons.size()));
}

void UIRoll::settleOn(Keys icons) {
  bStopRollReady_ = true;
  // The ring settles before the keys are written, because they are addressed by slot.
  ring_.settle();
  for (int slot = 1; slot <= usable(icons); ++slot) swicthGridIcon(slot, icons[slot - 1]);
}

void UIRoll::snapOnto(Keys icons) {
  settleOn(icons);
  ring_.restack();
  for (int slot = 1; slot <= usable(icons); ++slot) findIconByGridIndex(slot).showBlurIcon(false);
}

void UIRoll::setStopIcons(Keys icons) {
  // With 3 visible rows and 3 keys these are the slots 4 to 6. A slot without a cell fails, so the
  // ring needs more cells than `showRow` and the keys together.
  for (int i = 0; i < usable(icons); ++i) swicthGridIcon(config_.showRow + 1 + i, icons[i]);
}

void UIRoll::swicthGridIcon(int grid_index, int icon_key) {
  findIconByGridIndex(grid_index).switchIcon(icon_key);
}

NDGrid& UIRoll::findIconByGridIndex(int index) const {
  RingCell* cell = ring_.find(index);
  require(cell, "no find gird_index:{}", index);
  // The cast holds because the constructor fills the ring with `NDGrid` cells.
  return static_cast<NDGrid&>(*cell);
}

void UIRoll::fallDown(Keys icons, bool isSpeedUp) {
  const float pace = isSpeedUp ? 1 / kFallSpeedUp : 1;
  // With 4 gaps or more the first leg is scaled by 3, or by 3 / 1.5 = 2 when sped up.
  const float length = std::ssize(ring_.gaps()) > kLongestShortFall ? kLongFallFactor : 1;
  for (NDGrid& cell : ring_.cells<NDGrid>()) {
    // A cell on slot 5 with two gaps below it falls to slot 3. One with no gap below keeps its
    // place and its key.
    const int slot = cell.getIndex() - ring_.gapsBelow(cell);
    if (slot == cell.getIndex()) continue;
    ring_.drop(cell, slot,
               ring_.legs(slot, {kFallOver * (length * pace), kFallBack * pace, kFallRest * pace}));
    if (slot >= 1 && slot <= std::ssize(icons)) cell.switchIcon(icons[slot - 1]);
  }
  // The gaps may go only now, since the loop counts them anew for each cell.
  ring_.forgetGaps();
}

void UIRoll::onRollStopCall() {
  if (stopRollCallFunc_) stopRollCallFunc_();
  if (springback_ <= 0) return;
  for (int slot = 1; slot <= config_.showRow; ++slot) {
    findIconByGridIndex(slot).runAction(
        ring_.legs(slot, {{kDipSeconds, -springback_}, {kDipBackSeconds, 0}}));
  }
}

void UIRoll::setStopRollCallFunc(Callback func) {
  require(func != nullptr, "the stop report needs a callback");
  stopRollCallFunc_ = std::move(func);
}

}  // namespace pemo
