/*
 * Times the tree page in three states: opened a second time, idle, and growing after a tap. The
 * order matters, because the page left open by the second visit is the one that both frame
 * measurements run on. Each of these steps the stage for four simulated seconds without drawing to
 * a window.
 */
#include "sandbox/features/fortune_tree.h"

#include "bench/frames.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "tests/support/world.h"
#include "ui/ui_mgr.h"

namespace pemo::bench {
namespace {

constexpr float kSeconds = 4;

/// The tree page's frames while its tree, cards and hints move, and while it grows a level.
double frameMilliseconds(World& world) {
  Stage& stage = world.context().stage;
  std::vector<double> samples;
  for (float time = 0; time < kSeconds; time += Driver::kFrameSeconds) {
    samples.push_back(1000 * secondsOnce([&] {
                        stage.update(Driver::kFrameSeconds);
                        stage.renderer().buildFrame();
                      }));
  }
  return percentile(samples, 0.99);
}

}  // namespace

Figures fortune_treeFigures() {
  World world;
  world.sandbox.feature<sandbox::FortuneTree>().openAll();
  world.toHall();
  UIMgr& ui = world.context().ui;
  Figures figures;

  // Overwritten by each visit, so the first opening, which may have to load things, does not
  // count.
  double reopening = 0;
  for (int visit = 0; visit < 2; ++visit) {
    UIBase* page = nullptr;
    reopening = secondsOnce([&] {
      page = ui.pushLayer("layerFortuneTreeMain");
      world.context().stage.renderer().buildFrame();
    });
    world.step(1);
    // The second page stays open for the measurements below.
    if (visit == 0) page->close(uiac::none);
  }
  world.settle();
  // Leftover loading would otherwise fall into the idle frames.
  finishPreloading(world.context().stage);
  figures.push_back({"fortune tree, idle: update and draw list, 99th percentile",
                     frameMilliseconds(world), 1, "ms"});
  // Starts the growth, so the idle frames have to be taken before this.
  world.tap("btn_add_water_all");
  figures.push_back({"fortune tree, growing: update and draw list, 99th percentile",
                     frameMilliseconds(world), 1, "ms"});
  figures.push_back({"fortune tree opened again", 1000 * reopening, 16, "ms"});
  return figures;
}

}  // namespace pemo::bench
