#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "rules/numbered.h"

namespace pemo {

/// The symbols of a line slot: three rows of five positions, numbered from 1 row by row, as the
/// server numbers them.
class Board {
 public:
  static constexpr int kRows = 3;
  static constexpr int kColumns = 5;
  static constexpr int kPositions = kRows * kColumns;
  /// Stands at the positions that have no symbol yet.
  static constexpr int kEmpty = 0;

  /// The positions of a pay line, from the first column to the last.
  using Line = std::array<int, kColumns>;
  /// The symbols that stand on a line.
  using Symbols = std::array<int, kColumns>;

  constexpr Board() = default;
  constexpr explicit Board(const std::array<int, kPositions>& symbols) : symbols_(symbols) {}

  int operator[](int position) const { return symbols_[position - 1]; }
  int& operator[](int position) { return symbols_[position - 1]; }
  bool operator==(const Board&) const = default;

  Symbols read(const Line& line) const {
    Symbols symbols;
    for (int column = 0; column < kColumns; ++column) symbols[column] = (*this)[line[column]];
    return symbols;
  }

  /// Puts `symbol` on those of the line's first `length` positions that are empty.
  void putRun(const Line& line, int symbol, int length);

  /// Both ascend.
  std::vector<int> emptyPositions() const;
  std::vector<int> filledPositions() const;

  /// The rows on one line, for the log.
  std::string toString() const;

 private:
  std::array<int, kPositions> symbols_{};
};

/// Each column's positions in the order in which its reel strip shows them.
inline constexpr Numbered<std::array<int, Board::kRows>, Board::kColumns> kReelPositions{
    {{{11, 6, 1}, {12, 7, 2}, {13, 8, 3}, {14, 9, 4}, {15, 10, 5}}}};

/// Equal symbols in a row. A longer run is the greater one; then the one of the higher symbol.
struct Run {
  int length = 0;
  int symbol = 0;

  auto operator<=>(const Run&) const = default;
};

/// The run that `symbols` begin with, up to an empty position. `wild` continues any run, and is the
/// symbol of a run that has no other.
Run leadingRun(std::span<const int> symbols, int wild);

/// A symbol's multipliers, indexed by the length of the run from 0 to 5.
using RunPays = std::array<int, Board::kColumns + 1>;

/// A run that pays.
struct PayEntry {
  int icon = 0;
  int win_count = 0;
  int times = 0;
};

/// The runs that pay at most `maxTimes`, from a pay table whose first row is icon 1.
std::vector<PayEntry> payEntriesUpTo(std::span<const RunPays> table, int maxTimes);

}  // namespace pemo
