/*
 * Plays the wheel's spin and the blind box's opening several times over and reports the 99th
 * percentile of their frame times. Both go through framesOf, which makes one world, then in each
 * round opens the page, lets preloading finish, starts the motion and times its frames. The
 * callers differ in the page, the planted server reply, the button and the length.
 */
#include "sandbox/features/activities.h"

#include "bench/frames.h"
#include "protocol/records/blind_box.h"
#include "protocol/records/prize_wheel.h"
#include "tests/support/world.h"
#include "ui/ui_mgr.h"

namespace pemo::bench {
namespace {

/// Each frame's milliseconds while `start` sets something going that lasts `seconds`.
std::vector<double> framesOf(std::string_view page, const std::function<void(World&)>& start,
                             double seconds, int rounds) {
  World world;
  world.sandbox.feature<sandbox::Activities>().openAll();
  world.toHall();
  Stage& stage = world.context().stage;
  std::vector<double> samples;
  for (int round = 0; round < rounds; ++round) {
    world.open(page);
    finishPreloading(stage);
    start(world);
    // The cast rounds down, so a last part of a frame is not timed.
    const int frames = static_cast<int>(seconds / Driver::kFrameSeconds);
    for (int frame = 0; frame < frames; ++frame) {
      samples.push_back(timedFrameMilliseconds(stage, Driver::kFrameSeconds));
    }
    // The page goes before the next round opens it again, so pages do not pile up under the one
    // being timed.
    world.context().ui.closeLayer(uiac::none);
    world.settle();
  }
  return samples;
}

std::vector<double> wheelFrames() {
  constexpr double kSpinSeconds = 6.3;
  constexpr int kSpins = 3;
  return framesOf(
      "LayerTurntable",
      [](World& world) {
        // The reply has to be in place before the tap that asks for it.
        world.server().replace<req_zhuanpan_start>(
            notify_zhuanpan_reward{.result = 1, .item = {.item_id = 7, .item_num = 1}});
        world.driver().tap("btn_turn");
      },
      kSpinSeconds, kSpins);
}

std::vector<double> boxFrames() {
  constexpr double kOpeningSeconds = 2.1;  // Then the result page takes over.
  constexpr int kBoxes = 5;
  return framesOf(
      "layer_SurpBlindBoxAct",
      [](World& world) {
        world.server().replace<req_manghe_getreward>(
            notify_manghe_getreward{.result = 0, .get_money = 88'888});
        world.driver().tap("Button_get");
      },
      kOpeningSeconds, kBoxes);
}

}  // namespace

Figures activitiesFigures() {
  return {{"the prize wheel's spin: update and draw list, 99th percentile",
           percentile(wheelFrames(), 0.99), 1, "ms"},
          {"the blind box's opening: update and draw list, 99th percentile",
           percentile(boxFrames(), 0.99), 1, "ms"}};
}

}  // namespace pemo::bench
