/*
 * Plays the big-win overlay: the animation climbs level by level while a label counts up to the
 * score. The climb is a coroutine and the count runs on timers, and playBigWinAni() waits for
 * both. A tap or the end of the count leads to finishCount(), and a later tap or the close timer
 * to doExit(), with scoreAddDone_ and readyToclose_ telling which stage has been reached.
 */
#include "games/zorav/ui_win.h"

#include "games/zorav/audio.h"
#include "games/zorav/config.h"
#include "games/zorav/count_up.h"

namespace pemo::zorav {
namespace {

constexpr std::string_view kCountTimer = "playBigWinAni_addScore";
constexpr std::string_view kCloseTimer = "close";
constexpr int kTicksPerLevel = 150;
constexpr int kTurboPace = 2;
constexpr float kLevelSeconds = 3;
constexpr float kCountDelay = 0.7f;
constexpr float kTapDelay = 0.8f;
constexpr float kReadyDelay = 1;
constexpr float kCloseDelay = 2;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void UIWin::onCreate() {
  loadLayout("layout/LayerWin");
  hide();
  node<Widget>("Panel_bigwin").onRelease([this] { onTap(); }).setTouchable(false);
  skel_ = &addClip(node("Node_skel"), "winresult");
  skel_->on(ClipEvent::Kind::complete, [this](const ClipEvent&) { stopLevelSound(); });
}

Task UIWin::playBigWinAni(std::int64_t score, int bigWinLevel, bool isSpeedUp) {
  score_ = score;
  bigWinLevel_ = bigWinLevel;
  scoreAddDone_ = readyToclose_ = false;
  // Ends a fade still running from the last overlay, which would otherwise hide this one.
  getRoot().setOpacity(Node::kOpaque).show().stopAllActions();
  node<Label>("Text_BigWin").setText("0").hide();

  // Level 3 counts for 450 ticks, or 225 with speed-up.
  const int ticks = kTicksPerLevel * bigWinLevel / (isSpeedUp ? kTurboPace : 1);
  getRoot().after(kCountDelay, [this, ticks] { startCount(ticks); });
  // Taps are let in 0.1 seconds after the count has started, so a tap cannot finish a count that
  // has yet to begin.
  getRoot().after(kTapDelay, [this] { node<Widget>("Panel_bigwin").setTouchable(true); });
  co_await playerBigWin(isSpeedUp);
  co_await WaitForFuncResult([this] { return scoreAddDone_; });

  onceTimer(kCloseTimer, kCloseDelay, [this] { doExit(); });
  co_await WaitForSeconds(kReadyDelay);
  readyToclose_ = true;
}

Task UIWin::playerBigWin(bool isSpeedUp) {
  for (int level = 1; level <= bigWinLevel_; ++level) {
    // The wait stands between levels, so level 3 begins after 6 seconds, or 3 with speed-up, and
    // the last level is not waited for.
    if (level > 1) co_await WaitForSeconds(kLevelSeconds / (isSpeedUp ? kTurboPace : 1));
    stopLevelSound();
    stopLevelSound_ = COM<Audio>().playBigWins(level);
    skel_->play(fmt::format("animation{}", level));
  }
}

void UIWin::startCount(int ticks) {
  auto& amount = node<Label>("Text_BigWin");
  amount.show();
  countUp(amount, kCountTimer, score_, ticks, [this] { finishCount(); });
}

void UIWin::finishCount() {
  // Stopping the timer keeps a count cut short by a tap from running on and finishing a second
  // time.
  node<Label>("Text_BigWin").setText(std::to_string(score_)).stopTimer(kCountTimer);
  scoreAddDone_ = true;
  skel_->play(fmt::format("animationpop{}", bigWinLevel_));
  playFrameAni("pop");
  COM<Audio>().playBigWinsBom();
}

void UIWin::stopLevelSound() {
  // The member is emptied before the call, so each sound is stopped at most once.
  if (const auto stop = std::exchange(stopLevelSound_, {})) stop();
}

void UIWin::onTap() {
  stopLevelSound();
  // One tap cannot do both: readyToclose_ is set a second or more after scoreAddDone_.
  if (!scoreAddDone_) finishCount();
  if (readyToclose_) doExit();
}

void UIWin::doExit() {
  // After an early close by tap the timer must not start a second exit, and neither may another
  // tap during the fade.
  stopTimer(kCloseTimer);
  COM<Audio>().stopAllSound();
  node<Widget>("Panel_bigwin").setTouchable(false);
  getRoot().runAction(act::sequence(
      {act::fadeOut(kFadeSeconds), act::hide(), act::call([this] { skel_->clearTracks(); })}));
}

}  // namespace pemo::zorav
