#include "base/processor_clock.h"
#include "bench/figures.h"
#include "engine/render/renderer.h"
#include "games/game_mgr.h"
#include "platform/window.h"
#include "tests/support/queen_table.h"
#include "tests/support/zorav.h"
#include "ui/game_notice_mgr.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"

namespace pemo::bench {
namespace {

constexpr int kVisits = 200;
constexpr int kWarmUpVisits = 10;
constexpr double kMegabyte = 1024 * 1024;

/// A world that draws in a window, as the client does. The sandbox's memory counts with it.
class DrawnWorld {
 public:
  explicit DrawnWorld(Window& window) {
    world.launch();
    stage().renderer().attach(window);
  }

  Stage& stage() { return world.app().stage; }

  /// Plays, drawing ten frames a second, and gives the most memory that was resident.
  double play(double seconds) {
    double most = 0;
    for (double played = 0; played < seconds; played += 0.1) {
      world.step(0.1);
      stage().renderer().drawFrame();
      most = std::max(most, residentMegabytes());
    }
    return most;
  }

  void leaveRoom() {
    world.context().games.reqLeaveRoom();
    world.until([this] { return !world.context().games.isInRoom(); });
  }

  World world;
};

double emptyWindowMegabytes(Window& window) {
  const TempDir dir;
  Log log;
  Files files(programDir(), dir.path());
  Stage stage(files, log);
  stage.renderer().attach(window);
  stage.renderer().drawFrame();
  return residentMegabytes();
}

struct Held {
  double nodes, textures, memory;
};

Held heldAfter(DrawnWorld& drawn, int visits) {
  for (int visit = 0; visit < visits; ++visit) {
    enterRoom(drawn.world, visit % 2 == 0 ? QueenTable::kPaidRoom : zorav::kBeginnersRoom);
    drawn.play(0.2);
    drawn.leaveRoom();
    drawn.play(0.2);
  }
  drawn.world.context().notice.close();
  drawn.play(5);
  return {static_cast<double>(drawn.stage().nodeCount()),
          drawn.stage().renderer().textureBytes() / kMegabyte, residentMegabytes()};
}

/// Opens each screen of the hall once, lets it fill, and closes it with whatever it opened.
void visitEveryScreen(DrawnWorld& drawn) {
  UIMgr& ui = drawn.world.context().ui;
  const UIBase* hall = ui.getCurLayer();
  for (const auto& [name, entry] : ui.registry().entries()) {
    if (entry.place != UI::Place::hall) continue;
    ui.pushLayer(name, uiac::none);
    drawn.world.step(0.5);
    while (ui.getCurLayer() != hall) ui.closeLayer(uiac::none);
    drawn.world.step(0.1);
  }
}

Held heldAfterScreens(DrawnWorld& drawn, int rounds) {
  for (int round = 0; round < rounds; ++round) visitEveryScreen(drawn);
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
    figures.push_back({fmt::format("resident memory {}, beyond an empty window", place),
                       drawn.play(seconds) - empty, 150, "MB"});
  };

  world.toLogin();
  drawn.play(1);
  world.toHall();
  world.driver().tap("Button_jt_right");
  addMemory("in the hall", 10);
  world.context().notice.close();
  visitEveryScreen(drawn);
  figures.push_back({"resident memory in the hall after every screen, beyond an empty window",
                     drawn.play(2) - empty, 100, "MB"});

  QueenTable table(world);
  table.enter();
  table.spin(queen_wish::bigWin(queen::BigWin::super));
  addMemory("in the queen slot", 25);
  drawn.leaveRoom();

  enterRoom(world, zorav::kBeginnersRoom);
  zorav::Player(world).spin(zorav::Outcome::superWin);
  addMemory("in the treasure slot", 40);
  drawn.leaveRoom();

  const Held before = heldAfter(drawn, kWarmUpVisits);
  const Held after = heldAfter(drawn, kVisits);
  figures.push_back({"200 room visits: nodes added", after.nodes - before.nodes, 0, "nodes"});
  figures.push_back({"200 room visits: textures added", after.textures - before.textures, 1, "MB"});
  figures.push_back(
      {"200 room visits: resident memory added", after.memory - before.memory, 5, "MB"});
  const Held screensBefore = heldAfterScreens(drawn, 1);
  const Held screensAfter = heldAfterScreens(drawn, kVisits);
  figures.push_back({"200 openings of every screen: nodes added",
                     screensAfter.nodes - screensBefore.nodes, 0, "nodes"});
  figures.push_back({"200 openings of every screen: textures added",
                     screensAfter.textures - screensBefore.textures, 1, "MB"});
  figures.push_back({"200 openings of every screen: resident memory added",
                     screensAfter.memory - screensBefore.memory, 5, "MB"});
  figures.push_back(
      {"share of a core while minimised", minimisedShareOfACore(world) * 100, 1, "%"});
  return figures;
}

}  // namespace pemo::bench
