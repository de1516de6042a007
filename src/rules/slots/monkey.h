#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/numbered.h"

namespace pemo {

class RandomSource;

/// The monkey slot: three reels of nine symbols.
struct gghouziDef {
  struct common {
    static constexpr int maxAddTimes = 5;
    static constexpr int rollNum = 9;
  };

  static constexpr int kReelNum = 3;
  static constexpr int kLastBar = 3;  ///< Symbols 1 to 3 are bars.
  static constexpr int kMixedBars = 10;
  static constexpr int kNoWin = 11;

  /// What three of each symbol pay, then the outcomes `kMixedBars` and `kNoWin`.
  static constexpr Numbered<int, 11> iconTimes{20, 40, 60, 80, 100, 200, 400, 833, 2000, 10, 0};
};

namespace gghouziLogic {

/// The symbol that each reel stops on.
using Award = std::array<int, gghouziDef::kReelNum>;
using Strip = std::vector<int>;

/// The index in a strip at which its reel stops.
inline constexpr int kStopPlace = 1;

/// Three symbols that pay `times`; none when no outcome pays that.
std::optional<Award> calcAward(RandomSource& random, int times);

/// The nine symbols in random order, with `condition` at `kStopPlace` when given.
Strip rollRandom(RandomSource& random, std::optional<int> condition = {});

/// The strips of a spin. They come together because they share one award: reels drawn one by one
/// could line up a win on a losing spin. Without an award the strips are simply random.
std::array<Strip, gghouziDef::kReelNum> rollResult(RandomSource& random, int times);

}  // namespace gghouziLogic

}  // namespace pemo
