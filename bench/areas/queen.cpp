#include "bench/figures.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "tests/support/queen_table.h"

namespace pemo::bench {
namespace {

/// The 99th percentile of a frame's milliseconds, over spins that cascade into the top big win.
double frameMilliseconds() {
  constexpr int kSpins = 3;
  constexpr int kBigWinFrames = 9 * 60;
  World world;
  QueenTable table(world);
  table.enter();
  Stage& stage = world.context().stage;

  std::vector<double> samples;
  const auto frame = [&] {
    samples.push_back(1000 * secondsOnce([&] {
                        stage.update(Driver::kFrameSeconds);
                        stage.renderer().buildFrame();
                      }));
  };
  for (int spin = 0; spin < kSpins; ++spin) {
    table.spin(queen_wish::bigWin(queen::BigWin::super));
    // The way to the first cascade is drawn, as the player would see it, but not timed.
    world.until([&] {
      stage.renderer().buildFrame();
      return world.isVisible("all_pattern");
    });
    while (!world.isVisible("Node_aniBigWin")) frame();
    for (int count = 0; count < kBigWinFrames; ++count) frame();
    table.playOn();
  }
  return percentile(samples, 0.99);
}

double returnPercent() {
  constexpr int kSpins = 1'000'000;
  sandbox::QueenDealer dealer(1);
  RandomSource player(1);
  double staked = 0;
  double won = 0;
  for (int spin = 0; spin < kSpins; ++spin) {
    dealer.choose(player.pick(queen::QueenConfig::freeOptions).times);
    const sandbox::QueenDeal deal = dealer.spin(1);
    staked += static_cast<double>(deal.stake);
    won += static_cast<double>(deal.outcome.total);
  }
  return 100 * won / staked;
}

}  // namespace

Figures queenFigures() {
  return {{"cascades and a big win: update and draw list, 99th percentile", frameMilliseconds(), 1,
           "ms"},
          {"the sandbox's return on stakes", returnPercent(), 97, "%"}};
}

}  // namespace pemo::bench
