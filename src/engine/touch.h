#pragma once

#include "base/geometry.h"

namespace pemo {

enum class TouchPhase { began, moved, ended, cancelled };

/// One event of the single finger or mouse, in world coordinates.
struct Touch {
  TouchPhase phase = TouchPhase::began;
  Vec2 position;
  Vec2 previous;
  Vec2 start;
};

/// What a node wants of a touch that begins.
enum class TouchClaim {
  ignore,
  share,    ///< Follow it, and let the nodes below have it too.
  swallow,  ///< Follow it alone.
};

}  // namespace pemo
