/*
 * Plays the hall through scripted taps and photographs it: its list of games, the guide, and the
 * broadcast notice over two games. Scenes that need a special account or configuration change the
 * sandbox before toHall, so the hall opens on the changed data.
 */
#include "sandbox/features/hall.h"

#include "games/game_mgr.h"
#include "tests/scenes/scene.h"
#include "tests/support/rooms.h"
#include "ui/game_notice_mgr.h"

namespace pemo {
namespace {

void walkTheHall(World& world, const Shoot& shoot) {
  world.toHall();
  world.step(4);
  shoot("start");
  world.tap("Button_jt_right");
  shoot("end");
  world.tap("Button_jt_left");
  world.tap("game_zorav");
  shoot("rooms");
  world.tap("btn_down");
  shoot("last_rooms");
}

void guideAGuest(World& world, const Shoot& shoot) {
  // Cleared before the hall opens, so the hall and the guide both see an account with no mobile
  // number.
  world.sandbox.accounts.ready().role.mobile.clear();
  world.toHall();
  shoot("hall");
  world.open("LayerGuide");
  for (const std::string page : {"step1", "step2", "step3", "step4", "step5"}) {
    world.untilVisible(page);
    world.settle();
    shoot(page);
    // The button's path starts with the page's name, so the tap lands on the current step and the
    // loop can wait for the next one.
    world.tap(page + "/btn_stip");
  }
}

void greetAnAgent(World& world, const Shoot&) {
  world.sandbox.accounts.ready().role.agent_level = 1;
  world.sandbox.feature<sandbox::Hall>().config.show_queen_come = 1;
  world.toHall();
}

void openEveryActivity(World& world, const Shoot&) {
  world.sandbox.feature<sandbox::Hall>().openEveryActivity();
  world.toHall();
}

void broadcastInGames(World& world, const Shoot& shoot) {
  for (const auto& [game, room] : {std::pair{"queen", 531}, std::pair{"zorav", 541}}) {
    enterRoom(world, room);
    world.context().notice.show();
    world.step(5);
    shoot(game);
    // Closes the game before the loop enters the next room.
    world.context().games.closeGame();
    world.settle();
  }
}

}  // namespace

Scenes hallScenes() {
  return {{"hall", walkTheHall},
          {"hall_guide", guideAGuest},
          {"hall_agent", greetAnAgent},
          {"hall_activities", openEveryActivity},
          {"hall_broadcast", broadcastInGames}};
}

}  // namespace pemo
