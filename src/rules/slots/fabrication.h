#pragma once

#include "rules/slots/board.h"

namespace pemo {

class Clock;
class Log;
class RandomSource;

/// What it takes to build a board for a spin of which the server sends only the total multiplier.
struct Fabricator {
  RandomSource& random;
  const Clock& clock;  ///< Measures the searches' time limits.
  Log& log;
};

struct FillRule {
  int (*total)(const Board&) = nullptr;
  int lastSymbol = 0;    ///< The fill draws on the symbols from 1 to this one.
  double timeLimit = 0;  ///< Seconds.
};

/// Completes `board` at random so that it totals `times` from its second new symbol on.
/// Logs `board` and fails with "no board" when that cannot be done in time.
Board fillBoard(const Fabricator& with, const Board& board, int times, const FillRule& rule);

}  // namespace pemo
