/*
 * Times whole lottery draws from the pushed page until the board disappears. Each draw is made up
 * here and handed to the page directly, so no server reply is needed.
 */
#include "views/treasure/share_lottery.h"

#include "bench/frames.h"
#include "services/session/user_data.h"
#include "tests/support/world.h"
#include "ui/ui_mgr.h"

namespace pemo::bench {
namespace {

constexpr int kDraws = 6;

/// The seconds of every frame of whole draws, from the opening to the close, every other one won.
std::vector<double> drawFrames() {
  World world;
  world.toHall();
  Stage& stage = world.context().stage;
  std::vector<double> frames;
  for (int draw = 0; draw < kDraws; ++draw) {
    // Draws 0, 2 and 4 go to the player and the others to role 1, so both endings are timed.
    const std::uint64_t winner = draw % 2 == 0 ? world.context().user.getRoleID() : 1;
    const lottery::Draw news{{.round = 100 + draw, .lucky_num = 7 * draw, .lucky_role_id = winner},
                             "中级宝藏"};
    world.context().ui.pushLayer("LayerBox", uiac::ac1, news);
    finishPreloading(stage);
    // The board has to close by itself, since nothing in the loop closes it.
    while (world.isVisible("Layer_box")) {
      frames.push_back(secondsOnce([&] {
        world.driver().frame();
        stage.renderer().buildFrame();
      }));
    }
  }
  return frames;
}

}  // namespace

Figures share_lotteryFigures() {
  return {{"Share lottery draw board: update and draw list, 99th percentile",
           percentile(drawFrames(), 0.99) * 1000, 1, "ms"}};
}

}  // namespace pemo::bench
