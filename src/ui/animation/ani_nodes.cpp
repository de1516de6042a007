/*
 * Moves, scales and fades existing nodes by giving them action sequences. Most functions go
 * through runThen, which puts the callback behind the motion as one more step. The functions
 * return while the motion is still ahead, so a caller learns of its end through the callback or,
 * for the chips, from the returned number of seconds.
 */
#include <algorithm>

#include "base/error.h"
#include "engine/widgets/widget.h"
#include "ui/animation/ani.h"
#include "ui/ui_action.h"

namespace pemo::Ani {
namespace {

void runThen(Node& node, std::vector<Action> steps, Callback func) {
  if (func) steps.push_back(act::call(std::move(func)));
  node.runAction(act::sequence(std::move(steps)));
}

// No number means forever, and steps placed after such an action are not reached.
Action repeated(const Action& cell, std::optional<int> times) {
  return times ? act::repeat(cell, *times) : act::repeatForever(cell);
}

}  // namespace

void playPopInDialog(Node& node, Callback func) {
  // Set before the action starts, so the dialog does not appear at full size first.
  node.setScale(0).setOpacity(0);
  runThen(node,
          {act::spawn({act::scaleTo(0.25f, 1.2f), act::fadeIn(0.25f)}), act::scaleTo(0.1f, 1)},
          std::move(func));
}

// Leaves the node in the tree, transparent and at scale 0; removing it is up to `func`.
void playPopOutDialog(Node& node, Callback func) {
  runThen(node,
          {act::scaleTo(0.1f, 1.2f), act::spawn({act::scaleTo(0.25f, 0), act::fadeOut(0.25f)})},
          std::move(func));
}

void playPopInDialogEx(Node& node, Callback func) {
  runThen(node, {getUIActionByType(uiac::ac1)}, std::move(func));
}

void playPopOutDialogEx(Node& node, Callback func) {
  runThen(node, {getUIActionByType(uiac::ac2)}, std::move(func));
}

void vibrate(Node& node, Callback func) {
  constexpr float kReach = 20;
  // Each target is measured from the position at the time of the call, so the last jolt ends
  // exactly there. Call it while the node is at rest, or a displaced point becomes the new rest.
  const auto jolt = [rest = node.position()](float seconds, float offset) {
    return act::moveTo(seconds, rest + Vec2{offset, 0}, ease::expoOut);
  };
  // The outer jolts cover 20 in 0.025 seconds and the inner ones 40 in 0.05, which keeps the
  // average speed equal. The whole shake lasts 0.2 seconds.
  runThen(node,
          {jolt(0.025f, kReach), jolt(0.05f, -kReach), jolt(0.05f, kReach), jolt(0.05f, -kReach),
           jolt(0.025f, 0)},
          std::move(func));
}

void heartbeat(Node& node, bool bRepeat) {
  const Action beat = act::sequence({act::scaleTo(0.5f, 0.7f), act::scaleTo(0.5f, 1.2f)});
  node.runAction(bRepeat ? act::repeatForever(beat) : beat);
}

// One round takes two and a third times `rate`. Without `times` the blinking goes on forever and
// `func` is not called.
void blink(Node& uiWid, float rate, std::optional<int> times, Callback func) {
  const Action cell = act::sequence({act::fadeIn(rate), act::fadeOut(rate), act::delay(rate / 3)});
  runThen(uiWid, {repeated(cell, times)}, std::move(func));
}

void playLEDAni(Node& node, float sec, std::optional<int> loops) {
  constexpr int kDim = 100;
  // A single loop is refused; leave `loops` empty to go on forever.
  require(!loops || *loops > 1, "loops:{}", loops.value_or(0));
  // An earlier run would otherwise go on changing the opacity against the new one.
  node.stopAllActions();
  node.setOpacity(0).show();
  // Fades down to kDim and not to 0, so after the first rise the lamp keeps glowing between
  // flashes.
  node.runAction(repeated(act::sequence({act::fadeIn(sec), act::fadeTo(sec, kDim)}), loops));
}

void touchScaleHander(Widget& widget, Callback func) {
  widget.onTouch([&widget, func = std::move(func)](const Touch& touch) {
    if (touch.phase == TouchPhase::moved) return;
    // Any phase that gets here other than `began` brings the widget back to full size, but only
    // `ended` calls `func`.
    widget.runAction(act::scaleTo(0.06f, touch.phase == TouchPhase::began ? 0.95f : 1));
    if (touch.phase == TouchPhase::ended && func) func();
  });
}

// Sends the chips to one point, the nearest first, and returns the seconds until the last one
// lands, or 0 if no chip is left.
float playRecycleChipAni(std::span<const Weak<Node>> chipMap, Vec2 worldPos) {
  constexpr float kFlight = 0.4f;
  constexpr float kGap = 0.1f;
  constexpr float kLongestSpread = 1;

  std::vector<Node*> chips;
  for (const Weak<Node>& chip : chipMap) {
    // Chips that are already gone are passed over and do not count towards the timing.
    if (chip) chips.push_back(chip.get());
  }
  if (chips.empty()) return 0;
  std::ranges::sort(chips, {}, [worldPos](const Node* chip) {
    return (chip->getWorldPos() - worldPos).length();
  });

  const auto count = static_cast<float>(chips.size());
  // Five chips start 0.1 seconds apart and the call returns 0.9. Twenty are squeezed into one
  // second, 0.05 apart, and it returns 1.4.
  const float spread = std::min(count * kGap, kLongestSpread);
  float turn = 0;
  for (Node* chip : chips) {
    // The target is converted for each chip, as their parents may differ. The pre-increment gives
    // the first chip a delay too.
    chip->runAction(act::sequence({act::delay(++turn * spread / count),
                                   act::moveTo(kFlight, chip->toPosByWorld(worldPos), ease::sineIn),
                                   act::removeSelf()}));
  }
  return kFlight + spread;
}

}  // namespace pemo::Ani
