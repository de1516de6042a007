#include "bench/figures.h"
#include "engine/render/renderer.h"
#include "tests/support/world.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"

namespace pemo::bench {

Figures screensFigures() {
  World world;
  world.toHall();
  UIMgr& ui = world.context().ui;
  const UIBase* hall = ui.getCurLayer();
  const auto visit = [&](const std::string& name) {
    const double seconds = secondsOnce([&] {
      ui.pushLayer(name, uiac::none);
      world.driver().frame();
      world.app().stage.renderer().buildFrame();
    });
    world.settle();
    while (ui.getCurLayer() != hall) ui.closeLayer(uiac::none);
    return seconds;
  };

  // The shared dialog frame and fonts are warm by the time a player opens a screen of their own.
  visit("LayerGuestTips");
  // The first opening also reads and decodes the screen's layout and pictures.
  std::pair<double, std::string> slowestFirst;
  std::pair<double, std::string> slowest;
  for (const auto& [name, entry] : ui.registry().entries()) {
    if (entry.place != UI::Place::hall) continue;
    slowestFirst = std::max(slowestFirst, {visit(name), name});
    slowest = std::max(slowest, {visit(name), name});
  }
  return {{fmt::format("first opening of the slowest screen ({})", slowestFirst.second),
           slowestFirst.first * 1000, 100, "ms"},
          {fmt::format("second opening of the slowest screen ({})", slowest.second),
           slowest.first * 1000, 16, "ms"}};
}

}  // namespace pemo::bench
