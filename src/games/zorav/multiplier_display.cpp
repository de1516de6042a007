/*
 * Rolls multiplier labels through a paid or a free drum, and pops the multiplier of a win over the
 * board. Each roll sends the label on show to kGone and brings a fresh clone of the pattern to
 * kOnShow, which `next` tracks from then on. A new spin rolls the paid drum back to its base
 * label, while the free drum keeps its label and its value in winTimesFree_.
 */
#include "games/zorav/multiplier_display.h"

#include "games/zorav/audio.h"
#include "games/zorav/config.h"

namespace pemo::zorav {
namespace {

// The heights of a drum's labels.
constexpr float kParked = 152;
constexpr float kOnShow = 52;
constexpr float kGone = -100;
constexpr float kRollSeconds = 0.2f;

constexpr int kPopOpacity = 50;
constexpr float kPopBeat = 0.15f;
constexpr float kSwellBeat = 0.3f;
constexpr int kFlashZ = 10;
constexpr float kRiseFlashScale = 0.6f;
constexpr Vec2 kRiseFlashOffset{0, -120};

std::string textOf(int multiplier) { return fmt::format("X{}", multiplier); }

// The label's x is read when the action is built, so the roll changes the height alone.
Action rollTo(const Node& label, float y) {
  return act::moveTo(kRollSeconds, {label.position().x, y});
}

Action swell(float peak, float rest) {
  return act::sequence({act::scaleTo(kSwellBeat, peak), act::scaleTo(kSwellBeat, rest)});
}

// Lasts 0.6 s: three growing beats of 0.15 s, one beat held, then the label hides until the next
// show().
Action pop() {
  return act::sequence({act::scaleTo(kPopBeat, 1.5f), act::scaleTo(kPopBeat, 3.5f),
                        act::scaleTo(kPopBeat, 5.5f), act::delay(kPopBeat), act::hide()});
}

}  // namespace

MultiplierDisplay::MultiplierDisplay(GameCOM& view)
    : view_(view),
      paid_{view.node("Text_sum"), view.node("Text_sum_1")},
      free_{view.node("Text_sum_free"), view.node("Text_sum_1_free")} {}

Node& MultiplierDisplay::flash() {
  return addClip(view_.node("win_bg"), "circlelight", kFlashZ).playAndRemove("animation");
}

void MultiplierDisplay::timesSum(int winTimes) {
  // A multiplier of 1 gets no pop or flash, but the glow and the swell below run for it too.
  if (winTimes > 1) {
    auto& label = view_.node<Label>("BitmapFontLabel_1").setText(textOf(winTimes));
    label.setOpacity(kPopOpacity).setScale(0).show().runAction(pop());
    flash();
  }
  Node& glow = view_.node("Image_blue").show();
  view_.node("Image_9").runAction(
      act::sequence({swell(1.1f, 1), act::call([&glow] { glow.hide(); })}));
  paid_.base.runAction(swell(0.78f, 0.65f));
}

void MultiplierDisplay::winTimesAnimation(int sum, bool freeGame) {
  Drum& drum = freeGame ? free_ : paid_;
  // A reset may have hidden this label, hence show(). It removes itself after its roll, when
  // `next` already tracks its successor.
  if (drum.next) {
    drum.next->show().runAction(act::sequence({rollTo(*drum.next, kGone), act::removeSelf()}));
  }
  drum.base.runAction(rollTo(drum.base, kGone));
  drum.next = drum.pattern.parent()->addChild(drum.pattern.cloneAs<Label>());
  drum.next->setText(textOf(sum)).runAction(rollTo(*drum.next, kOnShow));

  if (freeGame) {
    winTimesFree_.value = sum;
  } else {
    Node& light = flash().setScale(kRiseFlashScale);
    light.setPosition(light.position() + kRiseFlashOffset);
  }
  view_.COM<Audio>().playShengji();
}

void MultiplierDisplay::resetWinTimesAniamtion() {
  if (paid_.next) paid_.next->hide().runAction(rollTo(*paid_.next, kParked));
  paid_.base.runAction(rollTo(paid_.base, kOnShow));
}

void MultiplierDisplay::resetFreeGame() {
  // The label changes in place, without a roll. Before the first free roll there is no clone to
  // change.
  winTimesFree_ = kFreeMultiplier;
  if (free_.next) free_.next->setText(textOf(winTimesFree_.value));
}

}  // namespace pemo::zorav
