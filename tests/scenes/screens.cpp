// Every registered screen, as it opens on the sandbox's data.

#include "views/screens.h"

#include "tests/scenes/scene.h"
#include "ui/screen_registry.h"

namespace pemo {

Scenes screensScenes() {
  UI registry;
  registerScreens(registry);
  Scenes scenes;
  for (const auto& [name, entry] : registry.entries()) {
    scenes.push_back({name, [name, place = entry.place](World& world, const Shoot&) {
                        place == UI::Place::login ? world.toLogin() : world.toHall();
                        world.open(name);
                        world.step(1);
                      }});
  }
  return scenes;
}

}  // namespace pemo
