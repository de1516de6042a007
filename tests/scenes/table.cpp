// The game framework's seats, cards and common screens, at a bare card table.

#include "tests/scenes/scene.h"
#include "tests/support/seat_game.h"

namespace pemo {
namespace {

// Builds up a table step by step: a waiting table first, then a round with more players, and
// finally the menu pages.
void playTable(World& world, const Shoot& shoot) {
  seat_game::GameMain& game = seat_game::enter(world);
  game.loadGameWait();
  seat_game::announce(world, 2, 2);
  shoot("waiting");

  seat_game::announce(world, 3, 3, "一个名字特别长的玩家");
  seat_game::announce(world, 4, 4, "Lucky");
  seat_game::announce(world, 5, 0, "海阔天空");
  world.server().push(notify_role_prepare{.role_id = 3});
  auto& seats = game.COM<seat_game::UIPlayer>();
  // Two hands are turned over while the next two are only dealt, so one picture shows both states.
  seats.deal(1).playTurnover(std::vector{0x3D, 0x2C, 0x0B});
  seats.deal(2).playTurnover(std::vector{0x11, 0x2A, 0x42});
  seats.deal(4);
  seats.deal(5);
  seats.getHeadByChairID(4).playBankerAni();
  // The same amount is shown as a gain and as a loss, to cover both signs.
  seats.getHeadByChairID(1).playScoreUpAni(12800);
  seats.getHeadByChairID(2).playScoreUpAni(-12800);
  seats.startCountDown(5, 5);
  world.step(1.5);
  shoot("round");

  world.tap("Button_More");
  shoot("menu");
  world.tap("Button_Rule");
  shoot("rules");
  world.tap("Button_Close");
  // Stored before the settings page opens, so the page finds the version when it is built.
  world.app().store.setString("local_small_version", "1.0.12");
  world.tap("Button_Options");
  shoot("settings");
}

void playDebugPanel(World& world, const Shoot& shoot) {
  world.toLogin();
  // Must be set before the table is entered, so that the table opens with debugging on and the GM
  // button can be tapped.
  world.app().settings.flags.GAME_DEBUG = true;
  seat_game::enter(world);
  world.tap("Button_GM");
  shoot("command");
}

}  // namespace

Scenes tableScenes() { return {{"table", playTable}, {"table_debug", playDebugPanel}}; }

}  // namespace pemo
