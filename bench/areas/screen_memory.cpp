#include "bench/drawn_world.h"
#include "bench/figures.h"
#include "ui/game_notice_mgr.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"

namespace pemo::bench {
namespace {

constexpr int kRounds = 200;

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
  return heldNow(drawn);
}

}  // namespace

/// In a process of its own, so that the slots' memory does not count here.
Figures screen_memoryFigures() {
  Window window({.hidden = true});
  const double empty = emptyWindowMegabytes(window);
  DrawnWorld drawn(window);
  World& world = drawn.world;
  world.toLogin();
  drawn.play(1);
  world.toHall();
  world.context().notice.close();
  visitEveryScreen(drawn);

  Figures figures{{"resident memory in the hall after every screen, beyond an empty window",
                   drawn.play(2) - empty, 100, "MB"}};
  const Held before = heldAfterScreens(drawn, 1);
  const Held after = heldAfterScreens(drawn, kRounds);
  figures.push_back(
      {"200 openings of every screen: nodes added", after.nodes - before.nodes, 0, "nodes"});
  figures.push_back(
      {"200 openings of every screen: textures added", after.textures - before.textures, 1, "MB"});
  figures.push_back({"200 openings of every screen: resident memory added",
                     after.memory - before.memory, 5, "MB"});
  return figures;
}

}  // namespace pemo::bench
