/*
 * Plays the queen slot game at a QueenTable, which enters the room, asks for a chosen outcome and
 * plays the spin on to its end. Each script waits for a node to appear and then steps a fixed
 * time, so pictures catch the same moment of an animation.
 */
#include "tests/scenes/scene.h"
#include "tests/support/queen_table.h"

namespace pemo {
namespace {

void playSpin(World& world, const Shoot& shoot) {
  QueenTable table(world);
  table.enter();
  shoot("ready");
  world.tap("Button_max");
  table.spin(queen_wish::cascades(3));
  world.step(0.9);
  shoot("landing");
  world.untilVisible("all_pattern");
  // Times add up from the moment the pattern shows: lines at 0.5, burst at 0.9, fall at 1.4.
  world.step(0.5);
  shoot("lines");
  world.step(0.4);
  shoot("burst");
  world.step(0.5);
  shoot("fall");
  table.playOn();
  world.tap("Button_speedUp");
  table.startAuto();
  world.step(0.2);
  shoot("auto");
}

void playBigWins(World& world, const Shoot& shoot) {
  QueenTable table(world);
  table.enter();
  // The seconds to wait after the big win node appears, chosen per tier. Pictures are named by the
  // tier's enum number.
  const std::pair<queen::BigWin, double> tiers[] = {
      {queen::BigWin::big, 3.1}, {queen::BigWin::mega, 2.4}, {queen::BigWin::super, 6.1}};
  for (const auto& [tier, seconds] : tiers) {
    table.spin(queen_wish::bigWin(tier));
    world.untilVisible("Node_aniBigWin", 40);
    world.step(seconds);
    shoot(std::to_string(static_cast<int>(tier)));
    table.playOn();
  }
  shoot("after");
}

void playFreeGame(World& world, const Shoot& shoot) {
  QueenTable table(world);
  table.enter();
  table.spin(queen_wish::freeGame());
  world.untilVisible("rollSkel5");
  world.step(1.6);
  shoot("anticipation");
  world.untilVisible("Button_enterfree_start6");
  world.step(1.2);
  shoot("choice");
  // Both outcomes are queued before the choice starts the free spins: first a spin with cascades
  // for the picture of the spin, then one that wins further free games and brings up
  // Node_plusfree.
  table.dealer().dealNext(queen_wish::cascades(2));
  table.dealer().dealNext(queen_wish::freeGame());
  table.choose(6);
  world.untilVisible("all_pattern");
  world.step(2.5);
  shoot("spin");
  world.untilVisible("Node_plusfree", 20);
  world.step(1);
  shoot("more");
  while (table.seat().dealer.freeGame()) world.step(1);
  world.untilVisible("AtlasLabel_outfree_totalwin", 60);
  world.step(1.1);
  shoot("end");
}

void openPages(World& world, const Shoot& shoot) {
  // The table is a temporary that ends with this statement; the world stays in the room for the
  // taps that follow.
  QueenTable(world, QueenTable::kExperienceRoom).enter();
  shoot("experience");
  world.tap("Button_sure");
  world.tap("Button_help");
  for (const auto page : {"pays", "symbols", "free", "lines"}) {
    // Shoots before turning the page, so the first picture is the page that help opens on.
    shoot(page);
    world.tap("btnRight");
    world.settle();
  }
  world.tap("closeBtn");
  world.tap("Button_set");
  shoot("settings");
}

}  // namespace

Scenes queenScenes() {
  return {{"queen_spin", playSpin},
          {"queen_big_win", playBigWins},
          {"queen_free", playFreeGame},
          {"queen_pages", openPages}};
}

}  // namespace pemo
