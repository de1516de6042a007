#pragma once

#include <array>
#include <cstdint>
#include <optional>

/// The fixed tables of the queen slot. Columns and rows count from 0, rows from the bottom.
namespace pemo::queen {

inline constexpr int kColumns = 5;
inline constexpr int kRows = 3;
inline constexpr int kLines = 20;
/// The fewest symbols in a row that pay.
inline constexpr int kShortestRun = 3;

/// Symbols 1 to `kTopSymbol` pay, from the lowest to the highest.
inline constexpr int kTopSymbol = 7;
inline constexpr int kScatter = 8;
inline constexpr int kWild = 9;
/// A cell for which the server gave no known symbol.
inline constexpr int kEmpty = 0;

inline constexpr int kLadderSteps = 4;
/// The multipliers of a spin's winning cascades. The last one holds for all further cascades.
using Ladder = std::array<int, kLadderSteps>;

/// One of the ways to play a free game: the fewer the spins, the steeper the ladder.
struct FreeOption {
  /// From 1; it names the option's animations.
  int freeIndex;
  /// What the server calls the option.
  int times;
  int spinDivisor;
  Ladder freeWinTime;

  int spinsOf(int offered) const { return offered / spinDivisor; }
};

enum class BigWin { none, big, mega, super };

namespace QueenConfig {

/// The row that each pay line takes in each column: 1 is the top row, 3 the bottom one.
inline constexpr std::array<std::array<int, kColumns>, kLines> lineArr{{
    {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
    {1, 1, 2, 1, 1}, {3, 3, 2, 3, 3}, {2, 3, 3, 3, 2}, {2, 1, 1, 1, 2}, {1, 2, 2, 2, 1},
    {3, 2, 2, 2, 3}, {2, 2, 1, 2, 2}, {2, 2, 3, 2, 2}, {2, 1, 2, 1, 2}, {2, 3, 2, 3, 2},
    {1, 2, 1, 2, 1}, {3, 2, 3, 2, 3}, {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {1, 3, 1, 3, 1},
}};

inline constexpr Ladder winTime{1, 2, 3, 5};

inline constexpr std::array<FreeOption, 3> freeOptions{{
    {.freeIndex = 1, .times = 1, .spinDivisor = 1, .freeWinTime = {1, 2, 3, 5}},
    {.freeIndex = 2, .times = 3, .spinDivisor = 2, .freeWinTime = {3, 6, 9, 20}},
    {.freeIndex = 3, .times = 6, .spinDivisor = 4, .freeWinTime = {6, 12, 18, 40}},
}};

/// The fewest spins that a free game offers.
inline constexpr int kLeastFreeSpins = 20;

/// What `count` of a symbol on a line pay, as a multiple of the per-line bet.
int getLineTimes(int icon, int count);

/// The multiplier of a spin's `index`-th winning cascade, counted from 1.
int getWinTime(int index, const Ladder& ladder);

std::optional<FreeOption> findFreeOption(int times);

BigWin bigWinOf(std::int64_t win, std::int64_t lineBet);

}  // namespace QueenConfig
}  // namespace pemo::queen
