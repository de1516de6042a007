/*
 * Animates a waiting label and, when given a time, announces that the game is ready and removes
 * itself.
 */
#include "games/framework/ui_game_wait.h"

#include "engine/widgets/label.h"

namespace pemo {
namespace {

constexpr float kDotSeconds = 0.3f;
constexpr std::size_t kDotStates = 3;

}  // namespace

void UIGameWait::run(std::optional<float> seconds) {
  auto& dots = node<Label>("Text_Time");
  dots.startTimer(Timer::kDefaultTag, kDotSeconds, [&dots, step = std::size_t{0}]() mutable {
    // Steps 0, 1, 2 and 3 give no dot, one, two and none again.
    dots.setText(std::string(step++ % kDotStates, '.'));
  });
  if (!seconds) return;
  getRoot().onceTimer(Timer::kDefaultTag, *seconds, [this] {
    post(game_event::onGameReady{});
    remove();
  });
}

}  // namespace pemo
