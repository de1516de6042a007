#pragma once

#include <vector>

#include "engine/render/picture.h"

namespace pemo {

class Json;
class Pictures;

/// What an emitter sends out, as docs/animation.md describes it. The default sends nothing.
struct ParticleEffect {
  /// Each particle draws its own value from it.
  struct Range {
    float low = 0;
    float high = 0;
  };

  std::vector<Picture> frames;
  float fps = 0;  ///< At 0, each particle keeps one of the frames.
  Blend blend = Blend::normal;

  int burst = 0;       ///< Sent at the start.
  float rate = 0;      ///< Sent each second,
  float duration = 0;  ///< for this long; 0 is until it is stopped.
  bool warm = false;   ///< It starts as if it had been running for a while.
  bool autoRemove = false;

  Vec2 area;  ///< The size of the box around the origin in which particles are born.
  Range life{1, 1};
  Range speed;
  Range angle{0, 360};  ///< Degrees, anticlockwise from the right.
  Vec2 gravity;
  float drag = 0;
  Range size{32, 32};  ///< The width.
  Range rotation;
  Range spin;
  Range flutter;  ///< Turns a second about the particle's level axis.

  std::vector<Color> palette{kWhite};  ///< Each particle takes one.
  // These are spread evenly over a particle's life.
  std::vector<float> scale{1};
  std::vector<float> fade{1};
  std::vector<Color> color{kWhite};

  static ParticleEffect parse(const Json& description, Pictures& pictures);
};

}  // namespace pemo
