/*
 * Runs a bar that shows either an amount or a cycle of tips, lit by three looping glow clips.
 * showAmount() switches between the two, and shown_ remembers the amount, so that a count can
 * start from it and the end of a teaser can bring it back. Tips are endless actions on their
 * strip, which cycleTips() clears before it starts new ones. reset() undoes the pictures and glows
 * that a spin's wins have left.
 */
#include "games/zorav/win_display.h"

#include "engine/widgets/label.h"
#include "games/zorav/audio.h"
#include "games/zorav/config.h"
#include "games/zorav/da_game.h"
#include "ui/animation/ani.h"

namespace pemo::zorav {
namespace {

constexpr int kFreeGameTip = 5;
constexpr int kTeaserTip = 6;
constexpr float kTipLeadIn = 0.5f;
constexpr float kTipHold = 1;
constexpr float kTipSpeed = 180;

constexpr int kDustZ = 99;
constexpr float kWaveTimeScale = 0.8f;
constexpr int kCountSteps = 10;
// Ten steps at the interval of Ani's counter, so that the wait in addWinScoreAni() lasts as long
// as the count.
constexpr float kCountSeconds = kCountSteps * Ani::kCountInterval;

/// One turn of a tip. One that is wider than its strip slides through it.
Action turnOf(Node& tip) {
  const float width = tip.size().width;
  // A tip 360 wide gets 2 seconds, and with the lead-in and the hold it stays for 3.5. One that
  // fits its strip stands still for the same time.
  const float seconds = width / kTipSpeed;
  const bool slides = width > tip.parent()->size().width;
  const auto appear = [&tip, slides] {
    tip.show();
    // The previous turn left it at minus its width, so each turn puts it back.
    if (slides) tip.setX(0);
  };
  const auto slide = [=, &tip] {
    if (slides) tip.runAction(act::moveTo(seconds, {-width, tip.position().y}));
  };
  // The slide runs as an action of the tip, not of this sequence, so the delay after it has to
  // cover its duration.
  return act::sequence({act::call(appear), act::delay(kTipLeadIn), act::call(slide),
                        act::delay(seconds + kTipHold), act::call([&tip] { tip.hide(); })});
}

// One beat a second, until the node's actions are stopped.
Action throb(Vec2 large, Vec2 small) {
  return act::repeatForever(act::sequence({act::scaleTo(0.5f, large), act::scaleTo(0.5f, small)}));
}

}  // namespace

// The clips loop from the start and are later only shown or hidden; reset() hides them before
// first use.
WinDisplay::WinDisplay(GameCOM& view)
    : view_(view),
      blueAni_(addClip(view.node("win_bg"), "green_glow").play("animation2", Loop::yes)),
      blueBgAni_(addClip(view.node("win_bg"), "green_glow", 1).play("animation1", Loop::yes)),
      blueWaveAni_(addClip(view.node("win_bg"), "lightwave", -1).play("animation1", Loop::yes)) {
  blueWaveAni_.setTimeScale(kWaveTimeScale);
  initTips();
  reset();
}

void WinDisplay::reset() {
  view_.node<Sprite>("wincoin_plus").setPicture(picPath("zorav_winText"));
  view_.node<Sprite>("win_bg").setPicture(picPath("zorav_tip_bg"));
  setWinScoreText(0);
}

void WinDisplay::setWinScoreText(std::int64_t score) {
  shown_ = score;
  // Clearing the timer ends a count still running, which would overwrite the new text.
  view_.node<Label>("Text_WinScore").setText(std::to_string(score)).clearTimer();
  showAmount(score != 0);
  hideGlows();
  blueAni_.setVisible(score != 0);
}

void WinDisplay::showAmount(bool shown) {
  view_.node("Text_WinScore").setVisible(shown);
  view_.node("wincoin_plus").setVisible(shown);
  view_.node("Panel_tips").setVisible(!shown);
}

Task WinDisplay::addWinScoreAni(std::int64_t score) {
  view_.node<Sprite>("wincoin_plus").setPicture(picPath("zorav_totalWinText"));
  // Read before setWinScoreText() below overwrites it. The caption has changed by now even if
  // there is nothing to count.
  const std::int64_t from = shown_;
  if (score <= from) co_return;
  const auto& audio = view_.COM<Audio>();
  audio.playAddSorce();
  // Sets the final amount first, for the visibility and shown_, then puts the old text back for
  // the count. From 50 to 250 it takes ten steps of 20.
  setWinScoreText(score);
  auto& label = view_.node<Label>("Text_WinScore").setText(std::to_string(from));
  const double step = static_cast<double>(score - from) / kCountSteps;
  Ani::playNumAdd(label, from, score, {}, step, audio.playTotalWin());
  co_await WaitForSeconds(kCountSeconds);
}

void WinDisplay::showWaveAni() {
  Node& bar = view_.node("win_bg");
  addClip(bar, "curve_dust", kDustZ).playAndRemove("animation");
  // The wave and its background take the place of the plain glow until the next amount is set.
  blueAni_.hide();
  blueBgAni_.show();
  blueWaveAni_.show();
  bar.runAction(act::sequence({act::scaleTo(0.2f, 1.05f), act::scaleTo(0.2f, 1)}));
}

void WinDisplay::showBigWinBackground() {
  view_.node<Sprite>("win_bg").setPicture(picPath("xb_bigwin_bg"));
  blueAni_.hide();
}

void WinDisplay::hideGlows() {
  for (Node* glow : {&blueAni_, &blueBgAni_, &blueWaveAni_}) glow->hide();
}

void WinDisplay::initTips() {
  if (view_.COM<DAGame>().isFreeMode()) return cycleTips({kFreeGameTip});
  cycleTips({1, 2, 3, 4});
}

void WinDisplay::showTeaser() {
  // The free game has no teaser and keeps its own tip.
  if (view_.COM<DAGame>().isFreeMode()) return initTips();
  cycleTips({kTeaserTip});
  // Must follow cycleTips(), which stops the actions of every tip.
  tip(kTeaserTip).runAction(throb({1.1f, 1.1f}, {0.95f, 0.95f}));
  view_.node("Image_dblight").show().runAction(throb({2.5f, 0.25f}, {2, 0.25f}));
}

void WinDisplay::endTeaser() {
  initTips();
  // initTips() has given the bar to the tips, so an amount that was there has to be shown again.
  showAmount(shown_ != 0);
}

void WinDisplay::cycleTips(std::initializer_list<int> numbers) {
  Node& strip = view_.node("Panel_tips");
  // Both levels need stopping: the turns run on the strip, the slides and throbs on the tips
  // themselves.
  strip.stopAllActions();
  for (Node* child : strip.children()) child->hide().stopAllActions();
  std::vector<Action> turns;
  for (int number : numbers) turns.push_back(turnOf(tip(number)));
  strip.runAction(act::repeatForever(act::sequence(std::move(turns))));
  showAmount(false);
}

Node& WinDisplay::tip(int number) const { return view_.node(fmt::format("Image_tip{}", number)); }

}  // namespace pemo::zorav
