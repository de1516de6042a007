#pragma once

#include "platform/window.h"
#include "tests/support/world.h"

namespace pemo::bench {

inline constexpr double kMegabyte = 1024 * 1024;

/// A world that draws in a window, as the client does. The sandbox's memory counts with it.
class DrawnWorld {
 public:
  explicit DrawnWorld(Window& window);

  Stage& stage() { return world.app().stage; }

  /// Plays, drawing ten frames a second, and gives the most memory that was resident.
  double play(double seconds);
  void leaveRoom();

  World world;
};

/// The memory of a process that only draws an empty window.
double emptyWindowMegabytes(Window& window);

/// What a world holds once it has settled.
struct Held {
  double nodes, textures, memory;
};

Held heldNow(DrawnWorld& drawn);

}  // namespace pemo::bench
