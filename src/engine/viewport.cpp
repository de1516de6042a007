/*
 * Fits a design size to a frame of pixels. The constructor settles one scale and the visible size
 * by the policy, and both conversions below derive from them.
 */
#include "engine/viewport.h"

#include <algorithm>

namespace pemo {

Viewport::Viewport(DesignResolution design, Size framePixels)
    : design_(design),
      frame_{std::max(framePixels.width, 1.0f), std::max(framePixels.height, 1.0f)},
      visible_(design.size) {
  constexpr float kNarrowestWideFrame = 1.777f;
  const float byWidth = frame_.width / design.size.width;
  const float byHeight = frame_.height / design.size.height;
  const bool narrow = frame_.width / frame_.height < kNarrowestWideFrame;

  if (design.policy == ResolutionPolicy::showAll) {
    scale_ = std::min(byWidth, byHeight);
  } else if (design.policy == ResolutionPolicy::fixedWidth ||
             (design.policy == ResolutionPolicy::automatic && narrow)) {
    scale_ = byWidth;
    visible_.height = frame_.height / scale_;
  } else {
    // A frame of 2000 by 1000 with the default design is 2.0 wide, so the scale is 1000 / 750 =
    // 1.333 and 1500 units show across.
    scale_ = byHeight;
    visible_.width = frame_.width / scale_;
  }
}

Rect Viewport::frameBox() const {
  const Vec2 margin = (frame_.centre() - visible_.centre() * scale_) / scale_;
  return {-margin.x, -margin.y, frame_.width / scale_, frame_.height / scale_};
}

Affine Viewport::toPixels() const {
  const Vec2 margin = frame_.centre() - visible_.centre() * scale_;
  // World y grows upwards, hence the negative scale and the offset from the frame's bottom edge.
  return {scale_, 0, 0, -scale_, margin.x, frame_.height - margin.y};
}

}  // namespace pemo
