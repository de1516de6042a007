/*
 * Joins the areas' scenes into one list by including scene_areas.inc twice: AREA first declares
 * each function, then calls it.
 */
#include "tests/scenes/scene.h"

namespace pemo {

#define AREA(name) Scenes name##Scenes();
#include "scene_areas.inc"
#undef AREA

Scenes allScenes() {
  Scenes all;
#define AREA(name) std::ranges::move(name##Scenes(), std::back_inserter(all));
#include "scene_areas.inc"
#undef AREA
  return all;
}

}  // namespace pemo
