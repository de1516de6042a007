/*
 * Picks clips and sounds by name from the step of the cascade and the game in `state_`. For a
 * winning cascade, `cannonPopAction` comes first and `levelUp` follows; `reset` later starts from
 * the step that the last `levelUp` left in `step_`.
 */
#include "games/queen/multiplier_display.h"

#include "base/random_source.h"
#include "engine/clips/clip_player.h"
#include "engine/stage.h"

namespace pemo::queen {
namespace {

constexpr float kReactionPace = 1.5f;

}  // namespace

MultiplierDisplay::MultiplierDisplay(SceneRefs scene)
    : QueenComponent(scene),
      multiAni_(node<ClipPlayer>("multiAni")),
      queenAni_(node<ClipPlayer>("queenAni")) {}

void MultiplierDisplay::showLadder() {
  multiAni_.setSkin(fmt::format("from{}", state_.ladder().front()));
  multiAni_.play(state_.isFree ? fmt::format("startfreegame{}", state_.option.freeIndex) : "start");
}

void MultiplierDisplay::cannonPopAction(int step) {
  changeQueenAniStatue("animation_idle_turn_shock");
  // At the first step just the queen reacts; the multiplier pops from step 2 on.
  if (step > 1) multiAni_.play(stepName(step) + "-pop");
}

void MultiplierDisplay::levelUp(int step) {
  if (step == 1) {
    playEffect(context_.stage.effectsRandom().chance(0.5) ? "queen_yes" : "queen_nice");
  } else if (step == 2) {
    playEffect("queen_excellent");
  } else {
    changeQueenAniStatue("animation_idle_turn_shock&victory");
    playEffect("queen_comeon");
  }
  move(step, step + 1);
  playEffect("queen_cannon_levelup");
}

void MultiplierDisplay::reset() {
  if (step_ == 1) return;
  changeQueenAniStatue("animation_idle_turn_fire");
  playEffect("queen_gunshot");
  move(step_, 1);
}

std::string MultiplierDisplay::stepName(int step) const {
  return fmt::format("{}{}", state_.isFree ? "bx" : "x",
                     QueenConfig::getWinTime(step, state_.ladder()));
}

void MultiplierDisplay::move(int from, int to) {
  // Only the first half of the name takes the `b` of a free game. If steps 1 and 2 were worth 1
  // and 2, the clip would be `x1-x2` in a normal game and `bx1-x2` in a free one.
  multiAni_.play(
      fmt::format("{}-x{}", stepName(from), QueenConfig::getWinTime(to, state_.ladder())));
  step_ = to;
}

void MultiplierDisplay::changeQueenAniStatue(std::string_view reaction) {
  queenAni_.setTimeScale(kReactionPace).play(reaction);
  // Queued behind the reaction, so the queen goes back to blinking by herself.
  queenAni_.addAnimation(0, "animation_idle_blink", Loop::yes);
}

}  // namespace pemo::queen
