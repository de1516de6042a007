#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/world.h"

namespace pemo {

/// Takes a picture of the screen, named after the scene and `moment`.
using Shoot = std::function<void(std::string_view moment)>;

/// A scripted piece of play in a fresh world, which the gallery photographs and a test runs. If it
/// never calls `shoot`, its last frame is the picture.
struct Scene {
  std::string name;
  std::function<void(World& world, const Shoot& shoot)> play;
};

using Scenes = std::vector<Scene>;

/// The scenes of every file in this folder: `<area>.cpp` defines `Scenes <area>Scenes()`.
Scenes allScenes();

}  // namespace pemo
