/*
 * Shows money amounts on a label and counts them up. The last amount is kept in a hidden child of
 * the label, which the functions share: a count starts from it, and a flush overwrites it.
 */
#include "games/framework/money_text.h"

#include "engine/widgets/label.h"
#include "ui/animation/ani.h"

namespace pemo {
namespace {

constexpr double kSteps = 10;
constexpr float kAutoInterval = 0.03f;
constexpr float kSwollenScale = 1.2f;
constexpr float kSwellSeconds = 0.3f;
constexpr float kSettleSeconds = 0.4f;

/// Hangs under a money text, so that the amount lives exactly as long as the text.
struct Remembered final : Node {
  static constexpr std::string_view kName = "num";
  using Node::Node;
  std::int64_t num = 0;
};

}  // namespace

std::int64_t& rememberedAmount(Label& text) {
  auto* found = dynamic_cast<Remembered*>(text.childByName(Remembered::kName));
  if (!found) {
    found = &text.add<Remembered>();
    found->setName(Remembered::kName).hide();
  }
  return found->num;
}

void flushHaveCoin(Label& text, std::int64_t amount) {
  text.setText(std::to_string(amount));
  rememberedAmount(text) = amount;
  // Without this, a count-up still in progress could write over the new amount.
  text.clearTimer();
  text.setScale(1).stopAllActions();
}

void playScoreAddAni(Label& text, std::int64_t amount, bool isAuto, std::function<void()> onEnd) {
  const std::int64_t start = rememberedAmount(text);
  // Nothing to count, so the callback runs at once, before this call returns.
  if (start == amount) {
    if (onEnd) onEnd();
    return;
  }
  if (start > amount) {
    text.setText(std::to_string(amount));
    return;
  }
  if (!onEnd) {
    onEnd = [&text, amount] {
      text.runAction(act::scaleTo(kSettleSeconds, 1));
      rememberedAmount(text) = amount;
    };
  }
  // From 100 to 150 each step adds 5. The division is in `double`, so a difference of 7 gives
  // steps of 0.7 instead of 0.
  Ani::playNumAdd(text, start, amount, {}, static_cast<double>(amount - start) / kSteps,
                  std::move(onEnd), isAuto ? kAutoInterval : Ani::kCountInterval);
  text.runAction(act::scaleTo(kSwellSeconds, kSwollenScale));
}

}  // namespace pemo
