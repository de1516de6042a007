#pragma once

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/log.h"
#include "base/random_source.h"
#include "rules/slots/fabrication.h"

namespace pemo {

/// Moves on with every reading, so that a search's time limit becomes a limit on its visits.
class TickingClock final : public Clock {
 public:
  std::int64_t now() const override { return 0; }
  double elapsed() const override { return ++readings_ * 1e-4; }

 private:
  mutable int readings_ = 0;
};

struct FabricationTest : testing::Test {
  RandomSource random{1};
  TickingClock clock;
  Log log;
  Fabricator with{random, clock, log};

  static int countOf(const Board& board, int symbol) {
    int count = 0;
    for (int position = 1; position <= Board::kPositions; ++position) {
      count += board[position] == symbol;
    }
    return count;
  }
};

}  // namespace pemo
