/*
 * Times the frames of three top wins in the queen slot and works out what the sandbox's dealer
 * pays back over a million spins. The frames come from a played world, while the return needs the
 * dealer alone.
 */
#include "bench/frames.h"
#include "tests/support/queen_table.h"

namespace pemo::bench {
namespace {

/// Each frame's milliseconds, over spins that cascade into the top big win.
std::vector<double> bigWinFrames() {
  constexpr int kSpins = 3;
  constexpr int kBigWinFrames = 9 * 60;
  World world;
  QueenTable table(world);
  table.enter();
  Stage& stage = world.context().stage;
  finishPreloading(stage);

  std::vector<double> samples;
  const auto frame = [&] {
    samples.push_back(timedFrameMilliseconds(stage, Driver::kFrameSeconds));
  };
  for (int spin = 0; spin < kSpins; ++spin) {
    // The outcome is wished for, so each round runs through cascades into the big win.
    table.spin(queen_wish::bigWin(queen::BigWin::super));
    // The way to the first cascade is drawn, as the player would see it, but not timed.
    world.until([&] {
      stage.renderer().buildFrame();
      return world.isVisible("all_pattern");
    });
    while (!world.isVisible("Node_aniBigWin")) frame();
    // 540 frames are timed from the moment the overlay shows, whether or not it has gone by then.
    for (int count = 0; count < kBigWinFrames; ++count) frame();
    // Finishes this spin before the loop asks for another.
    table.playOn();
  }
  return samples;
}

double returnPercent() {
  constexpr int kSpins = 1'000'000;
  // Fixed seeds make the result the same in each run, so a change in it comes from the code.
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
  // Stakes of 1,000,000 and wins of 970,000 give 97.
  return 100 * won / staked;
}

}  // namespace

Figures queenFigures() {
  const std::vector<double> frames = bigWinFrames();
  return {{"cascades and a big win: update and draw list, 99th percentile",
           percentile(frames, 0.99), 1, "ms"},
          {"cascades and a big win: the longest frame", percentile(frames, 1), 16, "ms"},
          {"the sandbox's return on stakes", returnPercent(), 97, "%"}};
}

}  // namespace pemo::bench
