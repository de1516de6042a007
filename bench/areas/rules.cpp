// Boards are built inside a frame, however long their searches would be allowed to run.

#include <algorithm>
#include <span>

#include "base/error.h"
#include "base/log.h"
#include "base/processor_clock.h"
#include "base/random_source.h"
#include "bench/figures.h"
#include "rules/slots/hero.h"
#include "rules/slots/sevens.h"

namespace pemo::bench {
namespace {

// The limit is a whole frame, as one board has to be ready within it.
constexpr double kFrameMilliseconds = 16;
// With the twelve totals below this makes 24,000 boards.
constexpr int kRounds = 2000;
constexpr std::array kSevensLineTotals{15, 16, 17, 18, 19, 20, 21, 23, 25, 35, 45, 55};

/// The slowest of many calls for each total, those that end in "no board" included.
template <class Build>
Figure slowest(std::string name, std::span<const int> totals, Build build) {
  // Seeded anew in each call, so the three figures do not depend on the order in which they are
  // taken.
  RandomSource random(1);
  // Counts processor time, so a pause in which another program runs does not pass for a slow
  // board.
  const ProcessorClock clock;
  Log log;
  double seconds = 0;
  for (const int total : totals) {
    for (int round = 0; round < kRounds; ++round) {
      const double start = clock.elapsed();
      try {
        // The last argument walks through the columns, from 0 to kColumns - 1 and round again.
        build(Fabricator{random, clock, log}, total, round % Board::kColumns);
      } catch (const Error& error) {
        // The failure is logged and the loop goes on, so the time spent on it still reaches the
        // maximum below.
        log.print("{}", error.what());
      }
      seconds = std::max(seconds, clock.elapsed() - start);
    }
  }
  return {std::move(name), seconds * 1000, kFrameMilliseconds, "ms"};
}

}  // namespace

Figures rulesFigures() {
  return {
      slowest("slowest sevens board, any listed total", labaDef::timesList,
              [](const Fabricator& with, int total, int bonus) {
                labaLogic::randomMap(with, total, bonus);
              }),
      slowest("slowest sevens board with a line of sevens", kSevensLineTotals,
              [](const Fabricator& with, int total, int bonus) {
                // The extra true asks for the line of sevens, which is why this figure has totals
                // of its own.
                labaLogic::randomMap(with, total, bonus, true);
              }),
      slowest("slowest hero board, any listed total", huj5Def::timesBuffer,
              huj5Logic::calcRandomInfos),
  };
}

}  // namespace pemo::bench
