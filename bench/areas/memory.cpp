/*
 * Measures the resident memory that the hall and two slots need, what repeated room visits leave
 * behind, and the processor time used while minimised. One hidden window serves throughout, and
 * its empty cost is read before the world exists, so it can be taken off the later readings. The
 * minimised measurement comes last, as nothing here restores the window afterwards.
 */
#include "base/processor_clock.h"
#include "bench/drawn_world.h"
#include "bench/figures.h"
#include "engine/render/renderer.h"
#include "games/game_mgr.h"
#include "platform/window.h"
#include "tests/support/queen_table.h"
#include "tests/support/zorav.h"
#include "ui/game_notice_mgr.h"

namespace pemo::bench {
namespace {

constexpr int kVisits = 200;
constexpr int kWarmUpVisits = 10;

Held heldAfter(DrawnWorld& drawn, int visits) {
  for (int visit = 0; visit < visits; ++visit) {
    // Even visits go to the queen slot and odd ones to the treasure slot, so ten warm-up visits
    // make five of each.
    enterRoom(drawn.world, visit % 2 == 0 ? QueenTable::kPaidRoom : zorav::kBeginnersRoom);
    drawn.play(0.2);
    drawn.leaveRoom();
    drawn.play(0.2);
  }
  // Closing the notice and playing on lets passing nodes go before they are counted.
  drawn.world.context().notice.close();
  drawn.play(5);
  return {static_cast<double>(drawn.stage().nodeCount()),
          drawn.stage().renderer().textureBytes() / kMegabyte, residentMegabytes()};
}

/// While minimised, the loop sleeps between four long frames a second.
double minimisedShareOfACore(World& world) {
  constexpr int kFrames = 400;
  constexpr float kLongFrame = 0.25f;
  world.app().handle(input::Minimised{});
  const ProcessorClock processor;
  const double start = processor.elapsed();
  for (int frame = 0; frame < kFrames; ++frame) world.app().frame(kLongFrame);
  // The frames stand for 400 × 0.25 = 100 seconds, so half a second of processor time gives 0.005,
  // reported as 0.5 %.
  return (processor.elapsed() - start) / (kFrames * kLongFrame);
}

}  // namespace

Figures memoryFigures() {
  Window window({.hidden = true});
  const double empty = emptyWindowMegabytes(window);
  DrawnWorld drawn(window);
  World& world = drawn.world;
  Figures figures;
  const auto addMemory = [&](std::string_view place, double seconds) {
    // play gives the highest reading of its stretch, so a passing peak counts too.
    figures.push_back({fmt::format("resident memory {}, beyond an empty window", place),
                       drawn.play(seconds) - empty, 150, "MB"});
  };

  world.toLogin();
  drawn.play(1);
  world.toHall();
  world.driver().tap("Button_jt_right");
  addMemory("in the hall", 10);

  QueenTable table(world);
  table.enter();
  table.spin(queen_wish::bigWin(queen::BigWin::super));
  addMemory("in the queen slot", 25);
  drawn.leaveRoom();

  enterRoom(world, zorav::kBeginnersRoom);
  zorav::Player(world).spin(zorav::Outcome::superWin);
  addMemory("in the treasure slot", 40);
  drawn.leaveRoom();

  // The warm-up loads what the rooms keep for good, which would otherwise look like growth over
  // the 200 visits.
  const Held before = heldAfter(drawn, kWarmUpVisits);
  const Held after = heldAfter(drawn, kVisits);
  figures.push_back({"200 room visits: nodes added", after.nodes - before.nodes, 0, "nodes"});
  figures.push_back({"200 room visits: textures added", after.textures - before.textures, 1, "MB"});
  figures.push_back(
      {"200 room visits: resident memory added", after.memory - before.memory, 5, "MB"});
  figures.push_back(
      {"share of a core while minimised", minimisedShareOfACore(world) * 100, 1, "%"});
  return figures;
}

}  // namespace pemo::bench
