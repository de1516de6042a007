/*
 * Turns each cascade of a run into timed steps on the board: bursts, the win and its multiplier,
 * then the fall of the refills. The coroutines wait between steps, so the order of the calls is
 * the order on screen. After the last cascade the sum is counted up on the win bar, and the
 * scatters decide whether a trigger is shown.
 */
#include "games/zorav/cascade_show.h"

#include "games/zorav/audio.h"
#include "games/zorav/da_game.h"

namespace pemo::zorav {
namespace {

constexpr int kScattersToTease = kScattersForFreeGame - 1;
/// Above these multipliers the win bar surges.
constexpr int kCalmMultiplier = 2;
constexpr int kCalmFreeMultiplier = 4;

constexpr float kBeforeWin = 0.3f;
constexpr float kBeforeRise = 1.2f;
constexpr float kBeforeFall = 0.1f;
constexpr float kAfterFall = 0.7f;
constexpr float kBeforeTease = 0.5f;
constexpr float kBeforeHighlights = 0.05f;
constexpr float kHeartbeatSeconds = 2;
constexpr float kTriggerSeconds = 1.5f;

/// Holds the refills back while the player hopes for the last scatter.
Task fallTeasing(BoardView& board, Cascade cascade) {
  co_await board.reels.fallStaying(cascade);
  co_await WaitForSeconds(kBeforeTease);
  board.reels.dim(true);
  board.win.showTeaser();
  co_await WaitForSeconds(kBeforeHighlights);
  board.effects.findFreeIcon(board.reels.board(), BoardEffects::Form::zoomed, cascade);
  board.view.COM<Audio>().playHeartBeat();
  co_await WaitForSeconds(kHeartbeatSeconds);
  board.effects.hideAllIconAni();
  board.reels.dim(false);
  co_await board.reels.fallIncoming(cascade);
}

Task showCascade(BoardView& board, Cascade cascade, int nextMultiplier) {
  const auto& data = board.view.COM<DAGame>();
  board.reels.take(cascade);
  board.effects.playCleanAnimation(cascade);
  co_await WaitForSeconds(kBeforeWin);

  board.win.setWinScoreText(cascade.times * data.getCellBetScore());
  board.multiplier.timesSum(cascade.multiplier);
  // A multiplier of 3 already surges in the normal game, while a free game needs at least 5.
  if (cascade.multiplier > (data.isFreeMode() ? kCalmFreeMultiplier : kCalmMultiplier)) {
    board.win.showWaveAni();
  }
  co_await WaitForSeconds(kBeforeRise);

  board.multiplier.winTimesAnimation(nextMultiplier, data.isFreeMode());
  co_await WaitForSeconds(kBeforeFall);

  // Only a count exactly one short of the free game teases; with enough scatters already there,
  // the refills fall without delay.
  if (cascade.scattersBefore == kScattersToTease) {
    co_await fallTeasing(board, cascade);
  } else {
    co_await board.reels.fall(cascade);
  }
  board.ways.recount(board.reels.board());
  co_await WaitForSeconds(kAfterFall);
}

}  // namespace

Task showCascades(BoardView& board, CascadeRun& run) {
  while (const std::optional<Cascade> cascade = run.next()) {
    board.reels.setBoard(run.board());
    co_await showCascade(board, *cascade, run.multiplier());
  }
  board.reels.playFreeBoom();
  // A run without a win skips the count and its wait.
  if (run.sumTimes() > 0) {
    co_await board.win.addWinScoreAni(run.sumTimes() * board.view.COM<DAGame>().getCellBetScore());
  }

  // Scatters never leave the board, so the last one has them all.
  const int scatters = run.board().scatters();
  if (scatters < kScattersToTease) co_return;
  board.effects.hideAllIconAni();
  board.win.endTeaser();
  // One scatter short ends here, with highlights and teaser cleared. With enough of them the
  // highlights are made anew in plain form, since zoomoutFreeAni works on those that findFreeIcon
  // has just listed.
  if (scatters < kScattersForFreeGame) co_return;
  board.effects.findFreeIcon(run.board(), BoardEffects::Form::plain);
  board.effects.zoomoutFreeAni();
  // Long enough for the two pulses and the change between them, which take 1.2 seconds.
  co_await WaitForSeconds(kTriggerSeconds);
}

}  // namespace pemo::zorav
