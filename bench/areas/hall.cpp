/*
 * Measures the hall at rest and while its list scrolls, then how long three screens take to open a
 * second time. measureFrames steps whatever the world is showing, so hallFigures sets the motion
 * going just before it calls it. Each measurement adds its own figures to the same list.
 */
#include "bench/frames.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "engine/widgets/scroll_view.h"
#include "tests/support/world.h"
#include "ui/ui_mgr.h"

namespace pemo::bench {
namespace {

constexpr float kSeconds = 4;

void measureFrames(World& world, const std::string& name, Figures& figures) {
  Stage& stage = world.context().stage;
  std::vector<double> samples;
  int switches = 0;
  for (float time = 0; time < kSeconds; time += Driver::kFrameSeconds) {
    // Lets the switches be read after the timed part, and before the next frame is built.
    const DrawList* list = nullptr;
    samples.push_back(1000 * secondsOnce([&] {
                        stage.update(Driver::kFrameSeconds);
                        list = &stage.renderer().buildFrame();
                      }));
    // The worst frame counts here, not a percentile, so a single bad frame shows.
    switches = std::max(switches, list->textureSwitches());
  }
  figures.push_back(
      {name + ": update and draw list, 99th percentile", percentile(samples, 0.99), 1, "ms"});
  figures.push_back({name + ": most texture switches", static_cast<double>(switches), 50, ""});
}

double secondOpeningMilliseconds(World& world, std::string_view screen) {
  double seconds = 0;
  for (int visit = 0; visit < 2; ++visit) {
    UIBase* layer = nullptr;
    // The second visit overwrites the first, which leaves out the cost of a first load.
    seconds = secondsOnce([&] {
      layer = world.context().ui.pushLayer(screen);
      world.context().stage.renderer().buildFrame();
    });
    world.step(1);
    layer->close(uiac::none);
  }
  return 1000 * seconds;
}

}  // namespace

Figures hallFigures() {
  World world;
  world.toHall();
  Figures figures;
  finishPreloading(world.context().stage);
  measureFrames(world, "at rest", figures);
  // Scrolls for as long as the frames are measured, so the list does not come to rest halfway
  // through.
  world.driver().find("ScrollView_1")->as<ScrollView>().scrollToPercent(100, kSeconds);
  measureFrames(world, "scrolling", figures);
  for (const std::string screen : {"LayerHallMain", "LayerHallMainSecondGame", "LayerGuide"}) {
    figures.push_back(
        {screen + " opened again", secondOpeningMilliseconds(world, screen), 16, "ms"});
  }
  return figures;
}

}  // namespace pemo::bench
