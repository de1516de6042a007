#pragma once

#include "base/geometry.h"

namespace pemo {

enum class ResolutionPolicy {
  fixedHeight,  ///< The design height fills the frame; the width follows.
  fixedWidth,
  showAll,    ///< The whole design size shows, with bars where the frame is larger.
  automatic,  ///< Fixed height, but fixed width on frames narrower than 16:9.
};

struct DesignResolution {
  Size size{1334, 750};
  ResolutionPolicy policy = ResolutionPolicy::automatic;

  bool operator==(const DesignResolution&) const = default;
};

/// How the world lies on the pixels of a frame.
class Viewport {
 public:
  Viewport(DesignResolution design, Size framePixels);

  const DesignResolution& design() const { return design_; }
  Size framePixels() const { return frame_; }
  /// The part of the world that shows; its lower left corner is the world's origin.
  Size visibleSize() const { return visible_; }
  float pixelsPerUnit() const { return scale_; }
  /// The whole frame in world units: the visible part and the bars that `showAll` leaves around it.
  Rect frameBox() const;
  /// From the world to the frame's pixels, which count from the top left.
  Affine toPixels() const;

 private:
  DesignResolution design_;
  Size frame_;
  Size visible_;
  float scale_;
};

}  // namespace pemo
