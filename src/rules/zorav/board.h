#pragma once

#include <array>
#include <ranges>
#include <vector>

#include "protocol/records/zorav.h"
#include "rules/zorav/symbols.h"

namespace pemo::zorav {

constexpr int kColumns = 6;
constexpr int kRows = 5;
constexpr int kTopCells = 4;        ///< The top reel lies over columns 2 to 5.
constexpr int kTopRow = kRows + 1;  ///< The row number that stands for the top reel.
constexpr int kBlockSize = kColumns * kRows + kTopCells;

/// Columns count from 1 on the left and rows from 1 at the bottom, as on the wire.
constexpr auto kAllColumns = std::views::iota(1, kColumns + 1);
constexpr bool hasTopCell(int col) { return col > 1 && col < kColumns; }
constexpr int getPos(int row, int col) { return (row - 1) * kColumns + col; }

/// One value for each column, found by the column's number.
template <class T>
struct PerColumn {
  std::array<T, kColumns> values{};

  T& operator[](int col) { return values.at(col - 1); }
  const T& operator[](int col) const { return values.at(col - 1); }
  bool operator==(const PerColumn&) const = default;
};

/// A symbol in view, at the row of its anchor.
struct Placed {
  int row = 0;
  int col = 0;
  int icon = kEmpty;
  int deno = 1;

  bool onTopReel() const { return row == kTopRow; }
  bool operator==(const Placed&) const = default;
};

/// The cells in view and, behind them, the refills that wait to fall in.
struct Board {
  PerColumn<std::vector<Cell>> columns;  ///< From row 1 upward.
  std::vector<Cell> top;                 ///< From the cell over column 2 to the right.

  /// Stands a symbol on top of a column.
  void stack(int col, int icon, int deno);
  /// Fills the view with empty cells where the refills have run out.
  void fillView();

  /// The symbols in view in a column, from the bottom up, ending with its top-reel cell.
  std::vector<Placed> symbolsInView(int col) const;
  /// The same for every column, from the left.
  std::vector<Placed> symbolsInView() const;
  int scattersIn(int col) const;
  int scatters() const;
  /// A column's factor in the ways count: its symbols that are wholly in view.
  int waysIn(int col) const;

  bool operator==(const Board&) const = default;
};

/// The board of a result's `symbol_list`, which is read from its end. Missing or unknown symbols
/// and impossible heights become empty cells.
Board createIcons(const std::vector<zr_sym>& symbolList);

/// The reverse of `createIcons`, for a board whose columns and top reel make whole blocks.
std::vector<zr_sym> toSymbolList(const Board& board);

}  // namespace pemo::zorav
