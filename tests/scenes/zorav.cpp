// The treasure slot, in every phase.

#include "tests/support/zorav.h"

#include "tests/scenes/scene.h"

namespace pemo {
namespace {

using zorav::Outcome;

// The room is entered before the Player is made; every play function below starts through here.
zorav::Player enter(World& world) {
  enterRoom(world, zorav::kBeginnersRoom);
  return zorav::Player(world);
}

void playPages(World& world, const Shoot& shoot) {
  enter(world);
  shoot("idle");
  world.tap("Button_buyGame");
  shoot("buy");
  world.tap("Button_gm_cancel");
  world.tap("Button_set");
  shoot("settings");
  world.tap("closeBtn");
  world.tap("Button_help");
  shoot("rules");
  world.driver().drag("ScrollView_help", {-640, 0});
  world.driver().drag("ScrollView_help", {-640, 0});
  world.step(1);
  shoot("rules_end");
}

// Waits for widgets anchor the later shots to the game, and the short steps after them pick the
// moment: once Panel_1_mask shows, winners is shot at 0.25 and burst at 0.25 + 0.45 = 0.70.
void playCascades(World& world, const Shoot& shoot) {
  const zorav::Player player = enter(world);
  player.spin(Outcome::cascades);
  world.step(1.05);
  shoot("stopping");
  world.untilVisible("Panel_1_mask");
  world.step(0.25);
  shoot("winners");
  world.step(0.45);
  shoot("burst");
  world.untilVisible("BitmapFontLabel_1");
  world.step(0.4);
  shoot("multiplier");
  player.watchSpin();
  world.step(0.3);
  shoot("total");

  // Speed-up goes on after the full-length spin, so that the timings above hold. The turbo shot
  // comes 0.15 after its spin, against 1.05 for stopping.
  world.tap("Button_speedUp");
  player.spin(Outcome::loss);
  world.step(0.15);
  shoot("turbo");
}

void playTeaser(World& world, const Shoot& shoot) {
  enter(world).spin(Outcome::teaser);
  world.untilVisible("fastSkelForFree");
  world.step(2);
  shoot("slow_stop");
  world.tap("Button_Stop");
  world.untilVisible("Panel_mask");
  world.step(0.6);
  shoot("heartbeat");
}

void playBigWin(World& world, const Shoot& shoot) {
  const zorav::Player player = enter(world);
  player.spin(Outcome::superWin);
  world.untilVisible("Text_BigWin", 60);
  world.step(0.8);
  // Counted from the first sight of Text_BigWin, the levels are shot at 0.8, 3.5 and 6.2, and
  // after at 8.9.
  for (const char* level : {"level1", "level2", "level3"}) {
    shoot(level);
    world.step(2.7);
  }
  shoot("after");
}

void playFreeGame(World& world, const Shoot& shoot) {
  const zorav::Player player = enter(world);
  player.spin(Outcome::freeGame);
  world.tap("Button_Stop");
  player.watchSpin();
  shoot("trigger");
  world.step(2);
  shoot("start");
  // Both outcomes are queued before the start button is tapped: the first free spin cascades and
  // the second wins the further spins that extra shows.
  player.house().dealer.tellNext(Outcome::cascades);
  player.house().dealer.tellNext(Outcome::freeGame);
  player.tapWhenReady("Button_Free_Start");
  player.watchSpin();
  shoot("spin");
  player.watchSpin();
  world.step(0.6);
  shoot("extra");
  // No frame runs inside this loop, so the ledger's count holds still and one loss is queued for
  // each spin left. The next loop then watches those spins until the count reaches 0.
  for (int spin = 0; spin < player.house().ledger.last.left_free_spins; ++spin) {
    player.house().dealer.tellNext(Outcome::loss);
  }
  while (player.house().ledger.last.left_free_spins > 0) player.watchSpin();
  shoot("last");
  world.step(3.5);
  shoot("summary");
}

}  // namespace

Scenes zoravScenes() {
  return {{"zorav", playPages},
          {"zorav_cascades", playCascades},
          {"zorav_teaser", playTeaser},
          {"zorav_big_win", playBigWin},
          {"zorav_free", playFreeGame}};
}

}  // namespace pemo
