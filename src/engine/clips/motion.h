#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/clips/keyframes.h"

namespace pemo {

class Json;

/// What one node does in a clip, or all by itself: presets and keys, as docs/animation.md has them.
struct Motion {
  std::vector<Curve> curves;
  std::optional<float> emitFrom;  ///< When a `Particles` node starts,
  std::optional<float> emitTo;    ///< and when it stops.

  /// `rank` is the node's place among those that share the description, which "stagger" spreads.
  static Motion parse(const Json& description, int rank = 0);
};

/// A list of paths, or `{"pattern": "res/x/coin_#.png", "from": 1, "to": 8}`. Each `#` is a digit.
std::vector<std::string> parseFrames(const Json& description);

namespace act {

/// Plays a motion for good, as a node's idle action.
Action motion(const Json& description);

}  // namespace act
}  // namespace pemo
