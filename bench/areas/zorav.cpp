#include "tests/support/zorav.h"

#include "bench/frames.h"

namespace pemo::bench {
namespace {

constexpr int kBigWins = 10;
constexpr int kDealtSpins = 2'000'000;

/// The seconds of every frame from the first cascade of a big win to the end of its overlay.
std::vector<double> bigWinFrames() {
  World world;
  enterRoom(world, zorav::kBeginnersRoom);
  const zorav::Player player(world);
  Stage& stage = world.context().stage;
  finishPreloading(stage);
  std::vector<double> frames;
  for (int win = 0; win < kBigWins; ++win) {
    player.spin(zorav::Outcome::superWin);
    world.untilVisible("Panel_1_mask", 30);
    while (player.isSpinning() || world.isVisible("Panel_bigwin")) {
      frames.push_back(secondsOnce([&] {
        world.driver().frame();
        stage.renderer().buildFrame();
      }));
    }
  }
  return frames;
}

/// What the sandbox's dealer pays back of the stakes, free games included.
double dealersReturn() {
  sandbox::ZoravDealer dealer(1);
  std::int64_t won = 0;
  for (int spin = 0; spin < kDealtSpins; ++spin) {
    auto deal = dealer.spin(zorav::kPaidMultiplier);
    won += deal.sumTimes;
    zorav::Multiplier multiplier = zorav::kFreeMultiplier;
    for (int left = deal.result.free_spins; left > 0; left += deal.result.free_spins - 1) {
      deal = dealer.spin(multiplier);
      multiplier.value = deal.nextMultiplier;
      won += deal.sumTimes;
    }
  }
  return static_cast<double>(won) / kDealtSpins / zorav::kLines;
}

}  // namespace

Figures zoravFigures() {
  return {{"Treasure slot, cascades and big win: update and draw list, 99th percentile",
           percentile(bigWinFrames(), 0.99) * 1000, 1, "ms"},
          {"Treasure slot: the sandbox's return, distance from 95 %",
           std::abs(dealersReturn() * 100 - 95), 2, "%"}};
}

}  // namespace pemo::bench
