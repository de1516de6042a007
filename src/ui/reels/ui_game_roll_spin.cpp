// The board's spin and its stops.

#include "ui/reels/ui_game_roll.h"

namespace pemo {
namespace {

// Seconds at normal speed. `times` divides these three in a fast spin.
constexpr float ROLL_INTERNAL_TIME = 0.2f;
constexpr float ACT_SLIDE_TIME = 0.2f;
constexpr float ACT_ROLL_TIME = 0.065f;
/// Divides the ways of the wind-up and the bounce, and the time of a cell as they begin.
constexpr float SLIDE_MULTI = 1.5f;
constexpr float kSlideStretch = 1.1f;
constexpr float kQuickDropSeconds = 0.1f;

/// The windows that a loop runs down, and the landing after it.
constexpr float kLoopEnd = UIGameCol::NORMAL_CIRCLE - 1;
// One window further than a loop, so a landing that follows a loop covers just one window, in
// `windowSeconds`.
constexpr float kLandingEnd = UIGameCol::NORMAL_CIRCLE;

// Marks the delayed stops of `endRoll`, which the next `startColumn` cancels.
constexpr int kForcedStopTag = 1;

}  // namespace

// Worked out afresh at each use, so `isSpeedUp_` has to be set before a column starts. With a
// `varSpeed` of 2 a cell passes in 0.0325 s instead of 0.065 s.
UIGameRoll::Times UIGameRoll::times() const {
  const float divisor = isSpeedUp_ ? cfg_->varSpeed : 1;
  return {ROLL_INTERNAL_TIME / divisor, ACT_SLIDE_TIME / divisor, ACT_ROLL_TIME / divisor};
}

void UIGameRoll::roll(bool isSpeedUp) {
  if (isScroll_) return;
  isScroll_ = true;
  isRollScrollComplete_ = false;
  // The old result must go before `onStart_`, which may already hand over the new one. If it
  // stayed, the columns would land on the old symbols at the end of their first loop.
  curResult_.reset();
  isSpeedUp_ = isSpeedUp || cfg_->isSpeedUp;
  if (onStart_) onStart_();
  for (int col = 1; col <= cfg_->rollCol; ++col) startColumn(col);
}

void UIGameRoll::startColumn(int col) {
  UIGameCol& strip = column(col);
  strip.showSymbolList();
  strip.changeBlurTex();
  strip.stop = strip.over = false;
  // A forced stop still waiting from the last spin would otherwise land this one, perhaps before
  // it has a result.
  strip.stopActionsByTag(kForcedStopTag);

  const auto [stagger, slide, cell] = times();
  const auto rows = static_cast<float>(cfg_->rollRow);
  // At normal speed with 3 rows, column 3 waits 0.4 s, winds up by 2 / 4.5 = 0.44 of a window in
  // 0.22 s, and then runs down to the end of its first loop.
  const Action start = act::sequence({
      strip.jumpTo(0),
      act::delay(stagger * static_cast<float>(col - 1)),
      act::call([&strip] { strip.setTopBottomRowOpacity(Node::kOpaque); }),
      strip.slideTo((rows - 1) / (SLIDE_MULTI * rows), kSlideStretch * slide),
      strip.slideTo(-kLoopEnd, cell / SLIDE_MULTI + kLoopEnd * windowSeconds()),
  });
  strip.play(start, [this, &strip, col] {
    strip.playAnim(0, UIGameCol::Filler::blurred);
    nextStep(col);
  });
}

void UIGameRoll::nextStep(int col) {
  // Asked at the end of each loop. `over` is set as the left neighbour begins to land, not when it
  // rests, so the landings begin from left to right and may overlap.
  if (curResult_ && (col == 1 || column(col - 1).over)) return overRoll(*curResult_, col, false);
  nextRoll(col);
}

void UIGameRoll::nextRoll(int col) {
  column(col).runLeg(-kLoopEnd, kLoopEnd * windowSeconds(), [=, this] { nextStep(col); });
}

void UIGameRoll::stopRoll(Symbols data, bool isFree, bool bReset) {
  // The first result holds until `roll` clears it, even after the columns have landed.
  if (curResult_ && !bReset) return;
  result_ = std::make_shared<ResultLists>(setResult(data));
  share(result_);
  curResult_ = setFirstResult(*result_);
  isFree_ = isFree;
}

void UIGameRoll::endRoll() {
  if (!curResult_) return;
  float wait = 0;
  for (int col = 1; col <= cfg_->rollCol; ++col) {
    if (column(col).stop) continue;
    // Columns that have stopped take no turn. If column 1 has landed, column 2 stops now, column 3
    // after 0.2 s and column 4 after 0.4 s.
    if (wait == 0) {
      forceStop(col);
    } else {
      const Action turn = act::call([=, this] { forceStop(col); });
      column(col).runAction(act::sequence({act::delay(wait), turn}), kForcedStopTag);
    }
    wait += times().slide;
  }
}

void UIGameRoll::forceStop(int col) {
  // The column may have landed by itself during its delay.
  if (column(col).stop) return;
  // A column that is still waiting for its start has not shown its blur band yet.
  column(col).setTopBottomRowOpacity(Node::kOpaque);
  overRoll(*curResult_, col, false);
}

UIGameCol& UIGameRoll::beginStop(const ResultLists& result, int col) {
  UIGameCol& strip = column(col);
  // `at` throws on a list with too few columns or rows, and then `over` is not yet set to let the
  // next column land.
  for (int row = 1; row <= cfg_->rollRow; ++row)
    strip.playAnim(row, result.at(col - 1).at(row - 1));
  strip.over = true;
  return strip;
}

void UIGameRoll::overRoll(const ResultLists& result, int col, bool isStop) {
  UIGameCol& strip = beginStop(result, col);
  if (isStop) {
    strip.play(drop(strip, kQuickDropSeconds));
    // Both reports come while the drop of 0.1 s is still to run. For the last column this also
    // ends the spin, so `onEnd_` comes before the cells have settled.
    colScrollComplete(col, true);
    return colScrollDone(col);
  }
  strip.play(strip.landing(-kLandingEnd, windowSeconds()), [this, &strip, col] {
    strip.stop = true;
    // The bounce starts before the callback, which may close the screen and take the column with
    // it.
    bounce(col);
    colScrollComplete(col, false);
  });
}

void UIGameRoll::endOverRoll(const ResultLists& result, int col, float t) {
  UIGameCol& strip = beginStop(result, col);
  strip.play(drop(strip, t), [=, this] {
    colScrollComplete(col, false);
    colScrollDone(col);
  });
}

Action UIGameRoll::drop(UIGameCol& strip, float seconds) const {
  // `stop` is set as the drop begins, not when it ends, so that `endRoll` leaves a dropping column
  // alone.
  return act::sequence({act::call([&strip] { strip.stop = true; }), strip.dropIn(seconds)});
}

void UIGameRoll::bounce(int col) {
  UIGameCol& strip = column(col);
  // With 3 rows this is 1 / 4.5 = 0.22 of a window, or two thirds of a cell.
  const float depth = 1 / (SLIDE_MULTI * static_cast<float>(cfg_->rollRow));
  strip.play(act::sequence({strip.slideTo(-depth, times().cell / SLIDE_MULTI),
                            strip.slideTo(0, kSlideStretch * times().slide)}),
             [=, this] { colScrollDone(col); });
}

void UIGameRoll::colScrollComplete(int col, bool isStop) {
  if (onColumn_) onColumn_(col, isStop);
}

void UIGameRoll::colScrollDone(int col) {
  // The landing's callback may have closed the screen.
  if (!colArr_[col - 1]) return;
  column(col).playAnim(0, UIGameCol::Filler::clear);
  column(col).setTopBottomRowOpacity(0);
  // The rightmost column ends the spin without a look at the others, so whoever stops columns one
  // by one has to stop it last.
  if (col == cfg_->rollCol) rollScrollComplete();
}

void UIGameRoll::rollScrollComplete() {
  // Cleared before `onEnd_`, so that the callback can start the next spin.
  isScroll_ = false;
  isRollScrollComplete_ = true;
  if (onEnd_) onEnd_();
}

}  // namespace pemo
