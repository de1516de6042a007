#pragma once

#include "engine/widgets/sprite.h"

namespace pemo {

/// Shows a sector of its picture, clockwise from twelve o'clock. `setFlippedX` mirrors it whole.
class RadialProgress final : public Sprite {
 public:
  using Sprite::Sprite;

  /// From 0, as at first, to 100.
  RadialProgress& setPercent(float percent);
  float percent() const { return percent_; }
  /// Sweeps anticlockwise.
  RadialProgress& setReversed(bool reversed);

  void draw(Painter& painter) const override;

 private:
  std::unique_ptr<Node> cloneSelf() const override;

  float percent_ = 0;
  bool reversed_ = false;
};

}  // namespace pemo
