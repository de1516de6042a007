/*
 * Builds a three-reel spin from the payout it must have. The payout is turned into three symbols,
 * and each reel's strip is then a shuffle of the nine symbols with its awarded symbol moved to the
 * stop place. A payout that matches no outcome gives no award, and the strips are left as
 * shuffled.
 */
#include "rules/slots/monkey.h"

#include <algorithm>

#include "base/error.h"
#include "base/random_source.h"
#include "rules/slots/numbers.h"

namespace pemo::gghouziLogic {
namespace {

constexpr int kSymbols = gghouziDef::common::rollNum;

/// The row of `iconTimes` that these symbols win.
int outcomeOf(const Award& award) {
  // The extremes settle the case: 2 2 2 gives 2, 1 3 3 gives `kMixedBars`, and 1 1 4 gives
  // `kNoWin` because 4 is above `kLastBar`.
  const auto [lowest, highest] = std::ranges::minmax(award);
  if (lowest == highest) return lowest;
  return highest <= gghouziDef::kLastBar ? gghouziDef::kMixedBars : gghouziDef::kNoWin;
}

// Redraws all three symbols until they fit, so `outcome` must be possible with symbols 1 to
// `lastSymbol`, or the loop never ends.
Award drawUntil(RandomSource& random, int lastSymbol, int outcome) {
  Award award;
  do {
    for (int& symbol : award) symbol = random.between(1, lastSymbol);
  } while (outcomeOf(award) != outcome);
  return award;
}

}  // namespace

std::optional<Award> calcAward(RandomSource& random, int times) {
  if (times == gghouziDef::iconTimes[gghouziDef::kNoWin]) {
    return drawUntil(random, kSymbols, gghouziDef::kNoWin);
  }
  if (times == gghouziDef::iconTimes[gghouziDef::kMixedBars]) {
    // With bars alone, just three equal symbols force a redraw.
    return drawUntil(random, gghouziDef::kLastBar, gghouziDef::kMixedBars);
  }
  for (int symbol = 1; symbol <= kSymbols; ++symbol) {
    if (times == gghouziDef::iconTimes[symbol]) return Award{symbol, symbol, symbol};
  }
  return std::nullopt;
}

Strip rollRandom(RandomSource& random, std::optional<int> condition) {
  Strip strip = shuffledUpTo(random, kSymbols);
  if (condition) {
    const auto found = std::ranges::find(strip, *condition);
    require(found != strip.end(), "icon:{}", *condition);
    // A swap rather than an overwrite keeps each symbol on the strip exactly once.
    std::swap(*found, strip[kStopPlace]);
  }
  return strip;
}

std::array<Strip, gghouziDef::kReelNum> rollResult(RandomSource& random, int times) {
  const std::optional<Award> award = calcAward(random, times);
  std::array<Strip, gghouziDef::kReelNum> strips;
  for (int reel = 0; reel < gghouziDef::kReelNum; ++reel) {
    strips[reel] = award ? rollRandom(random, (*award)[reel]) : rollRandom(random);
  }
  return strips;
}

}  // namespace pemo::gghouziLogic
