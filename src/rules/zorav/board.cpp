/*
 * Turns a result's flat symbol list into columns of cells and back, and reads the symbols in view
 * from them. The list is dealt from its end in blocks of 34: 30 entries go row by row to the
 * columns, 4 to the top reel, and later blocks pile up behind the view as refills. Each column is
 * then grouped into symbols and the view is padded, without which the `at` calls of the reading
 * methods would throw.
 */
#include "rules/zorav/board.h"

#include <algorithm>
#include <span>

namespace pemo::zorav {
namespace {

constexpr int kBoardCells = kColumns * kRows;

/// Groups the entries of one column into symbols. The end of the list may cut a tall one short.
void stackEntries(Board& board, int col, std::span<const Cell> entries) {
  // A symbol `deno` cells tall takes that many equal entries. When they differ, just the first
  // becomes an empty cell and the next is tried as an anchor.
  while (!entries.empty()) {
    const Cell anchor = entries.front();
    const bool known = isSymbol(anchor.icon, anchor.deno);
    const auto own = entries.first(std::min<std::size_t>(known ? anchor.deno : 1, entries.size()));
    if (known && std::ranges::count(own, anchor) == std::ssize(own)) {
      // A cut symbol still gets its full height: the last two entries of a three-tall one give
      // three cells.
      board.stack(col, anchor.icon, anchor.deno);
      entries = entries.subspan(own.size());
    } else {
      board.stack(col, kEmpty, 1);
      entries = entries.subspan(1);
    }
  }
}

}  // namespace

void Board::stack(int col, int icon, int deno) {
  for (int cell = 0; cell < deno; ++cell) columns[col].push_back({icon, deno, cell > 0});
}

void Board::fillView() {
  for (auto& column : columns.values) {
    if (column.size() < kRows) column.resize(kRows);
  }
  if (top.size() < kTopCells) top.resize(kTopCells);
}

std::vector<Placed> Board::symbolsInView(int col) const {
  std::vector<Placed> symbols;
  symbols.reserve(kTopRow);
  for (int row = 1; row <= kRows; ++row) {
    const Cell& cell = columns[col].at(row - 1);
    if (!cell.covered) symbols.push_back({row, col, cell.icon, cell.deno});
  }
  if (hasTopCell(col)) symbols.push_back({kTopRow, col, top.at(col - 2).icon, 1});
  return symbols;
}

std::vector<Placed> Board::symbolsInView() const {
  std::vector<Placed> symbols;
  for (int col : kAllColumns) std::ranges::copy(symbolsInView(col), std::back_inserter(symbols));
  return symbols;
}

int Board::scattersIn(int col) const {
  return static_cast<int>(std::ranges::count(symbolsInView(col), kScatter, &Placed::icon));
}

int Board::scatters() const {
  return static_cast<int>(std::ranges::count(symbolsInView(), kScatter, &Placed::icon));
}

int Board::waysIn(int col) const {
  return static_cast<int>(std::ranges::count_if(symbolsInView(col), [](const Placed& symbol) {
    // The top reel is tested first because its row 6 would fail the height check. From row 4, a
    // symbol two tall fits and one three tall doesn't.
    return symbol.onTopReel() || symbol.row + symbol.deno - 1 <= kRows;
  }));
}

Board createIcons(const std::vector<zr_sym>& symbolList) {
  Board board;
  PerColumn<std::vector<Cell>> entries;
  int place = 0;
  for (const zr_sym& entry : std::views::reverse(symbolList)) {
    const Cell cell{entry.icon, entry.deno};
    if (place < kBoardCells) {
      entries[place % kColumns + 1].push_back(cell);
    } else {
      // A cell that doesn't fit is replaced, not skipped, so that those after it keep their
      // columns.
      board.top.push_back(cell.deno == 1 && isSymbol(cell.icon, 1) ? cell : Cell{});
    }
    place = (place + 1) % kBlockSize;
  }
  // Grouping waits for the whole list because a tall symbol can span two blocks.
  for (int col : kAllColumns) stackEntries(board, col, entries[col]);
  board.fillView();
  return board;
}

std::vector<zr_sym> toSymbolList(const Board& board) {
  std::vector<zr_sym> list;
  const int blocks = static_cast<int>(board.top.size()) / kTopCells;
  for (int block = 0; block < blocks; ++block) {
    for (int place = 0; place < kBlockSize; ++place) {
      // Place 7 of block 0 is column 2, row 2, and gets position 8, the same as `getPos(2, 2)`.
      const Cell& cell =
          place < kBoardCells
              ? board.columns[place % kColumns + 1].at(block * kRows + place / kColumns)
              : board.top[block * kTopCells + place - kBoardCells];
      list.push_back({.icon = cell.icon, .pos = block * kBlockSize + place + 1, .deno = cell.deno});
    }
  }
  std::ranges::reverse(list);
  return list;
}

}  // namespace pemo::zorav
