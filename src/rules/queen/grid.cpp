/*
 * Turns the server's flat symbol list into one stack per column, index 0 at the bottom, and back
 * again. Both directions start at the top right of the window's list order, so full columns come
 * out as they went in. Removals leave columns of unequal height, which `at` hides by giving
 * `kEmpty`.
 */
#include "rules/queen/grid.h"

#include <algorithm>

namespace pemo::queen {

Grid Grid::fromSymbolList(std::span<const int> symbolList) {
  Grid grid;
  int column = 0;
  for (auto symbol = symbolList.rbegin(); symbol != symbolList.rend(); ++symbol) {
    // An unknown symbol still takes its cell; skipping it would shift all later symbols into the
    // wrong columns.
    grid.push(column, *symbol >= 1 && *symbol <= kWild ? *symbol : kEmpty);
    column = (column + 1) % kColumns;
  }
  return grid;
}

std::vector<int> Grid::toSymbolList() const {
  std::vector<int> symbolList;
  for (int row = rows() - 1; row >= 0; --row) {
    for (int column = kColumns - 1; column >= 0; --column) symbolList.push_back(at({column, row}));
  }
  return symbolList;
}

int Grid::at(Cell cell) const {
  return cell.row < height(cell.column) ? columns_[cell.column][cell.row] : kEmpty;
}

int Grid::rows() const {
  int tallest = 0;
  for (int column = 0; column < kColumns; ++column) tallest = std::max(tallest, height(column));
  return tallest;
}

void Grid::remove(Cell cell) {
  std::vector<int>& column = columns_[cell.column];
  if (cell.row < height(cell.column)) column.erase(column.begin() + cell.row);
}

int Grid::scattersIn(int column) const {
  int count = 0;
  for (int row = 0; row < kRows; ++row) count += at({column, row}) == kScatter;
  return count;
}

int Grid::scatters() const {
  int count = 0;
  for (int column = 0; column < kColumns; ++column) count += scattersIn(column);
  return count;
}

}  // namespace pemo::queen
