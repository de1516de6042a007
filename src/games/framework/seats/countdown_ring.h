#pragma once

#include "engine/widgets/sprite.h"

namespace pemo {

/// A picture of which a sector shows: from twelve o'clock, anticlockwise.
class CountdownRing final : public Sprite {
 public:
  using Sprite::Sprite;

  float percent() const { return percent_; }
  void setPercent(float percent) { percent_ = percent; }
  /// An action for this ring.
  Action runDown(float seconds, float from, float to);

  void draw(Painter& painter) const override;

 private:
  float percent_ = 0;
};

}  // namespace pemo
