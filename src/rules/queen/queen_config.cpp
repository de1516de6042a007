/*
 * Answers the pay, multiplier, free-game and big-win questions from constant tables, without any
 * state.
 */
#include "rules/queen/queen_config.h"

#include <algorithm>

namespace pemo::queen::QueenConfig {
namespace {

/// Each paying symbol's pay for runs of three, four and five.
constexpr std::array<std::array<int, 3>, kTopSymbol> kPays{{
    {3, 10, 50},
    {4, 15, 75},
    {5, 20, 100},
    {10, 25, 200},
    {15, 50, 500},
    {20, 100, 1000},
    {50, 250, 2500},
}};

// In per-line bets.
constexpr int kBigWinTimes = 500;
constexpr int kMegaWinTimes = 700;
constexpr int kSuperWinTimes = 1000;

}  // namespace

int getLineTimes(int icon, int count) {
  if (icon < 1 || icon > kTopSymbol || count < kShortestRun || count > kColumns) return 0;
  // Icon 2 in a run of four reads `kPays[1][1]`, which is 15.
  return kPays[icon - 1][count - kShortestRun];
}

int getWinTime(int index, const Ladder& ladder) {
  // With `winTime`, index 6 is clamped to 4 and gives 5; index 0 gives 1.
  return ladder[std::clamp(index, 1, kLadderSteps) - 1];
}

std::optional<FreeOption> findFreeOption(int times) {
  const auto found = std::ranges::find(freeOptions, times, &FreeOption::times);
  return found == freeOptions.end() ? std::nullopt : std::optional(*found);
}

BigWin bigWinOf(std::int64_t win, std::int64_t lineBet) {
  // The division drops the remainder: a win of 6999 at a line bet of 10 is 699 times, still `big`.
  // The thresholds must be tested from the highest down.
  const std::int64_t times = lineBet > 0 ? win / lineBet : 0;
  if (times >= kSuperWinTimes) return BigWin::super;
  if (times >= kMegaWinTimes) return BigWin::mega;
  return times >= kBigWinTimes ? BigWin::big : BigWin::none;
}

}  // namespace pemo::queen::QueenConfig
