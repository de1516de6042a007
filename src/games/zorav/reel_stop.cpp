/*
 * Stops the top reel and the columns, all at once or from left to right, and announces the symbols
 * that land. The tasks ask the reels to stop and then wait on topLanded_ and landed_, which the
 * reels' callbacks advance. These counters are not set back, so each spin needs a new object. A
 * press of Stop is noticed by polling: by a timer during the staggered stops, and by the tasks
 * themselves during the slow ones.
 */
#include "games/zorav/reel_stop.h"

#include "games/zorav/audio.h"
#include "games/zorav/da_game.h"

namespace pemo::zorav {
namespace {

constexpr std::string_view kStopWatcher = "getManualStopTag";
constexpr float kWatchInterval = 0.01f;
constexpr float kStagger = 0.1f;
constexpr float kSlowStopPause = 0.2f;
constexpr float kSkippedPause = 0.5f;

}  // namespace

bool ReelStop::stopPressed() const { return view_.COM<DAGame>().manualStopTag; }

Task ReelStop::quick() {
  quickStopRest();
  co_await untilLanded(kColumns);
}

Task ReelStop::staggered() {
  reels_.top().stopRoll(reels_.topKeys(), onTopLanded());
  const int firstSlow = scheduleStops();
  view_.startTimer(kStopWatcher, kWatchInterval, [this] {
    if (!stopPressed()) return Tick::again;
    // Cancels the stops that scheduleStops() has put off, which would otherwise reach columns that
    // quickStopRest() has stopped already.
    view_.getRoot().stopAllActions();
    quickStopRest();
    return Tick::stop;
  });
  // If column 4 is the first slow one, this waits for three columns. After a quick stop more may
  // have landed, which satisfies it too.
  co_await untilLanded(firstSlow - 1);
  view_.stopTimer(kStopWatcher);
  if (firstSlow <= kColumns) co_await anticipate(firstSlow);
}

int ReelStop::scheduleStops() {
  int col = 1;
  // The column that brings the scatters to one short of a free game still stops normally. If that
  // is column 3, it stops after 0.2 s and the result is 4. If no column does, the result is
  // kColumns + 1.
  for (int scatters = 0; col <= kColumns && scatters < kScattersForFreeGame - 1; ++col) {
    scatters += reels_.board().scattersIn(col);
    view_.getRoot().after(kStagger * static_cast<float>(col - 1), [this, col] {
      reels_.column(col).stopRoll(reels_.keys(col), onColumnLanded());
      view_.COM<Audio>().playStopRoll();
    });
  }
  return col;
}

void ReelStop::quickStopRest() {
  if (landed_ == kColumns) return;
  hurried_ = true;
  // A reel at rest is left alone, so that its symbols are not announced twice.
  if (!topLanded_) reels_.top().quickStopRoll(reels_.topKeys(), onTopLanded());
  for (int col = landed_ + 1; col <= kColumns; ++col) {
    reels_.column(col).quickStopRoll(reels_.keys(col), onColumnLanded());
  }
}

Task ReelStop::anticipate(int firstColumn) {
  teasing_ = true;
  board_.win.showTeaser();
  for (const Placed& symbol : reels_.board().symbolsInView()) {
    // Only symbols at rest are animated here. For columns that land later, announce() does it
    // because teasing_ is set.
    if (symbol.col <= landed_ || symbol.onTopReel()) {
      board_.effects.playFreeIconAni(symbol);
    }
  }
  for (int col = firstColumn; col <= kColumns; ++col) {
    if (!stopPressed()) co_await stopSlowly(col);
    if (landed_ >= col) continue;
    hurried_ = true;
    // This stop takes no callback, so the landing is counted by hand. After a press, the remaining
    // columns skip stopSlowly() and come straight here.
    reels_.column(col).instantStopRoll(reels_.keys(col));
    landNextColumn();
  }
  reels_.dim(false);
  if (stopPressed()) co_await WaitForSeconds(kSkippedPause);
}

/// Leaves the column unlanded if the player presses Stop.
Task ReelStop::stopSlowly(int col) {
  reels_.dim(true);
  reels_.light(col, true);
  const AudioBase::Stop silence = view_.COM<Audio>().playFreeRoll();
  reels_.column(col).stopRollSlow(reels_.keys(col), onColumnLanded());
  // Ends on the landing or on a press, whichever is first. Only a press cuts the roll sound off
  // here.
  co_await WaitForFuncResult([this, col] { return landed_ >= col || stopPressed(); });
  if (landed_ >= col) {
    co_await WaitForSeconds(kSlowStopPause);
  } else {
    silence();
  }
  reels_.light(col, false);
}

UIXBRoll::Callback ReelStop::onTopLanded() {
  return [this] {
    topLanded_ = true;
    for (const Placed& symbol : reels_.board().symbolsInView()) {
      if (symbol.onTopReel()) announce(symbol);
    }
  };
}

UIXBRoll::Callback ReelStop::onColumnLanded() {
  return [this] { landNextColumn(); };
}

void ReelStop::landNextColumn() {
  const int col = ++landed_;
  board_.ways.countLushu(reels_.board(), col);
  for (const Placed& symbol : reels_.board().symbolsInView(col)) {
    // Symbols of the top reel over this column are left to onTopLanded(), which announces them
    // when that reel lands.
    if (!symbol.onTopReel()) announce(symbol);
  }
  // However many columns were hurried, the sound plays once, with the last of them.
  if (col == kColumns && hurried_) view_.COM<Audio>().playQuickStop();
}

void ReelStop::announce(const Placed& symbol) {
  if (symbol.icon == kWild) view_.COM<Audio>().playWild();
  if (symbol.icon == kScatter) view_.COM<Audio>().playFreeIcon();
  if (teasing_) board_.effects.playFreeIconAni(symbol);
}

/// Waits for the top reel too.
Wait ReelStop::untilLanded(int columns) const {
  return WaitForFuncResult([this, columns] { return topLanded_ && landed_ >= columns; });
}

}  // namespace pemo::zorav
