/*
 * Tallies a spin's win in state_ and swaps the plaque between a captioned amount and a repeating
 * strip of tips. beginSpin has to come before a spin's first addWin, which adds to the tallies,
 * redraws the counters and shows the amount. Amount and tips exclude each other: playCurWinScore
 * hides and stops the strip, and showTips hides the amount.
 */
#include "games/queen/win_display.h"

#include "engine/clips/clip_player.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace pemo::queen {
namespace {

// In total bets.
constexpr int kStrongFlashAbove = 3;
constexpr int kBigWinFrameAbove = 5;

constexpr Vec2 kStrongFlashScale{0.82f, 1};
constexpr float kPlaqueMargin = 50;
constexpr float kCaptionGap = 12;

constexpr int kTipsInTurn = 3;
constexpr float kTipHoldSeconds = 2;
constexpr float kTipPauseSeconds = 1;
constexpr float kTipSpeed = 70;

Action showTip(Node& tip) {
  // Every tip slides at the same speed, so a wider one takes longer: a width of 350 needs 350 / 70
  // = 5 seconds, after the rest of 2 and before the pause of 1.
  const float width = tip.size().width;
  return act::sequence(
      {act::call([&tip] { tip.setX(0).show(); }), act::delay(kTipHoldSeconds),
       act::tween(width / kTipSpeed, [&tip, width](float t) { tip.setX(-width * t); }),
       act::delay(kTipPauseSeconds), act::call([&tip] { tip.setX(0).hide(); })});
}

}  // namespace

WinDisplay::WinDisplay(SceneRefs scene) : QueenComponent(scene) { showTips(); }

void WinDisplay::beginSpin() {
  state_.curFreeWin = 0;
  // Within a free game the totals run on from spin to spin, and only curFreeWin starts afresh.
  if (!state_.isFree) state_.winMoneyToltal = state_.freeTotalMoney = state_.winInBalance = 0;
  showCounters(0);
  showBigWinFrame(false);
  showTotalWin(0);
}

void WinDisplay::addWin(std::int64_t amount) {
  state_.winMoneyToltal += amount;
  if (state_.isFree) {
    state_.curFreeWin += amount;
    state_.freeTotalMoney += amount;
  }
  showCounters(amount);
  playCurWinScore(amount, "queen_label_win");
}

void WinDisplay::showTotalWin(std::int64_t total) {
  if (total > 0) {
    playCurWinScore(total, "queen_label_total_win");
  } else if (node("winCoin").isVisible()) {
    showTips();
  }
}

void WinDisplay::markLargeWin() {
  if (state_.winMoneyToltal > kBigWinFrameAbove * state_.totalBet()) showBigWinFrame(true);
}

void WinDisplay::showCounters(std::int64_t latest) const {
  showNumber("winMoney", state_.winMoneyToltal);
  showNumber("curfreewin", state_.isFree ? state_.curFreeWin : latest);
  showNumber("freeWin", state_.freeTotalMoney);
  showNumber("free_totalwin", state_.winMoneyToltal);
}

void WinDisplay::playCurWinScore(std::int64_t amount, std::string_view caption) {
  Node& label = node<Sprite>("wincoin_plus").setPicture(picturePath(caption));
  Node& digits = node<Label>("winCoin").setText(std::to_string(amount));
  const float room = node("winCoin_bg").size().width - 2 * kPlaqueMargin;
  const float lead = label.size().width + kCaptionGap;
  const float length = lead + digits.size().width;
  // Caption and digits shrink together but are never enlarged. With a room of 500, a caption of
  // 200 and digits of 413, length is 625 and scale 0.8, so left is just the margin of 50.
  const float scale = std::min(1.0f, room / length);
  const float left = kPlaqueMargin + (room - length * scale) / 2;
  label.setScale(scale).setX(left).show();
  digits.setScale(scale).setX(left + lead * scale).show();

  node("Panel_tips").hide().stopAllActions();
  flash(amount);
}

void WinDisplay::flash(std::int64_t amount) const {
  const bool isStrong = amount > kStrongFlashAbove * state_.totalBet();
  auto& clip = node<ClipPlayer>("scoreBlingAni");
  clip.setScale(isStrong ? kStrongFlashScale : Vec2{1, 1}).show();
  clip.play(isStrong ? "animation2" : "animation", [&clip] { clip.hide(); });
}

void WinDisplay::showTips() {
  node("wincoin_plus").hide();
  node("winCoin").hide();
  Node& strip = node("Panel_tips").show();
  for (Node* tip : strip.children()) tip->hide();

  std::vector<Action> turns;
  // Tips 1 to 3 take turns outside a free game, tips 2 to 4 within one.
  const int first = state_.isFree ? 2 : 1;
  for (int tip = first; tip < first + kTipsInTurn; ++tip) {
    turns.push_back(showTip(strip.findNode(fmt::format("Image_tips_{}", tip))));
  }
  strip.stopAllActions();
  strip.runAction(act::repeatForever(act::sequence(std::move(turns))));
}

void WinDisplay::showBigWinFrame(bool shown) const {
  node("Image_front").setVisible(!shown);
  node("Image_front_bigwin").setVisible(shown);
}

}  // namespace pemo::queen
