/*
 * Holds the arithmetic of the wheel: which ids name a prize, and how far each part of a spin
 * turns.
 */
#include "views/activity/wheel/wheel_spin.h"

#include <cmath>

namespace pemo::wheel {

std::optional<std::string_view> prizeText(int item) {
  if (item < 1 || item > kSegments) return std::nullopt;
  return kPrizeTexts[item - 1];
}

// fmod keeps the sign of its input, so -90 stays -90 and needs a whole turn added to become 270.
float normalised(float degrees) {
  constexpr float kTurn = 360;
  const float turned = std::fmod(degrees, kTurn);
  return turned < 0 ? turned + kTurn : turned;
}

// From rotation 90, speeding up turns 2160 + 360 - 90 = 2430 and ends on a whole turn. For item 3
// the run adds 2880 + 36 * 8 = 3168, which leaves the disc at 288.
SpinTurns spinTurns(float rotation, int item) {
  constexpr float kTurn = 360;
  constexpr int kSpeedUpTurns = 6;
  constexpr int kRunTurns = 8;
  constexpr int kSlowDownTurns = 3;
  return {.speedUp = kSpeedUpTurns * kTurn + kTurn - normalised(rotation),
          .run = kRunTurns * kTurn + kSegmentDegrees * static_cast<float>(kSegments + 1 - item),
          .slowDown = kSlowDownTurns * kTurn};
}

}  // namespace pemo::wheel
