#pragma once

#include <array>
#include <span>
#include <vector>

#include "rules/queen/queen_config.h"

namespace pemo::queen {

/// A cell of the window.
struct Cell {
  int column = 0;
  int row = 0;

  bool operator==(const Cell&) const = default;
};

/// The symbols of a spin: in each column the window's three rows, from the bottom up, and above
/// them the symbols that wait to fall in.
class Grid {
 public:
  /// Read from its end, the server's list gives the rows from the bottom up, each from the left.
  /// Unknown symbols become empty cells.
  static Grid fromSymbolList(std::span<const int> symbolList);
  /// Columns shorter than the tallest are filled up with empty cells.
  std::vector<int> toSymbolList() const;

  /// `kEmpty` above a column's last symbol.
  int at(Cell cell) const;
  int height(int column) const { return static_cast<int>(columns_[column].size()); }
  /// The height of the tallest column.
  int rows() const;

  void push(int column, int symbol) { columns_[column].push_back(symbol); }
  /// Lets the symbols above `cell` drop by one row.
  void remove(Cell cell);

  /// Of the window only.
  int scattersIn(int column) const;
  int scatters() const;

 private:
  std::array<std::vector<int>, kColumns> columns_;
};

}  // namespace pemo::queen
