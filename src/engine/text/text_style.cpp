/*
 * Keeps a glyph scale steady while the node's scale moves, and takes the exact value after three
 * frames without change.
 */
#include "engine/text/text_style.h"

namespace pemo {

float GlyphScale::follow(float actual, float usual, std::uint64_t frame) {
  constexpr float kTolerance = 1e-5f;
  constexpr int kFramesToSettle = 3;
  constexpr float kGreatestStretch = 1.5f;

  if (std::exchange(frame_, frame) == frame && chosen_ > 0) return chosen_;
  const bool resting = std::abs(actual - std::exchange(previous_, actual)) < kTolerance;
  framesAtRest_ = resting ? std::min(framesAtRest_ + 1, kFramesToSettle) : 0;
  if (framesAtRest_ == kFramesToSettle) return chosen_ = actual;
  if (chosen_ <= 0) chosen_ = usual;
  if (actual > chosen_ * kGreatestStretch) {
    // Goes up to a doubling of `usual`: with 1 as usual, 1.6 gives 2.
    chosen_ = usual * std::exp2(std::ceil(std::log2(actual / usual)));
  }
  return chosen_;
}

}  // namespace pemo
