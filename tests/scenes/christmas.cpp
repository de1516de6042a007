#include "sandbox/features/christmas.h"

#include "games/game_mgr.h"
#include "tests/scenes/scene.h"
#include "tests/support/rooms.h"

namespace pemo {
namespace {

constexpr int kTreasureRoom = 541;

void playCatchGame(World& world, const Shoot& shoot) {
  auto& event = world.sandbox.feature<sandbox::ChristmasYear>();
  event.startCatchGame();
  world.step(1);
  shoot("countdown");
  world.step(24);
  shoot("falling");
  world.tap("cell_2");
  world.step(0.2);
  shoot("caught");
  world.until([&world] { return world.isVisible("layer_christmasYearResult2"); }, 80, "the reward");
  world.step(1.5);
  shoot("reward");
}

}  // namespace

Scenes christmasScenes() {
  return {
      {"christmas_pages",
       [](World& world, const Shoot& shoot) {
         world.sandbox.feature<sandbox::ChristmasYear>().openAll();
         world.toHall();
         world.tap("Button_christmasYear");
         shoot("info");
         world.tap("getBtn");
         shoot("rules");
       }},
      {"christmas_catch",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         playCatchGame(world, shoot);
       }},
      {"christmas_catch_portrait",
       [](World& world, const Shoot& shoot) {
         enterRoom(world, kTreasureRoom);
         world.step(2);
         playCatchGame(world, shoot);
       }},
  };
}

}  // namespace pemo
