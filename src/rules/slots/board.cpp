/*
 * Reads and fills the 15 positions of a line slot's board and finds the runs on its lines. The
 * empty and the filled positions complement each other, so a caller can complete a board without
 * touching what stands on it.
 */
#include "rules/slots/board.h"

#include <fmt/ranges.h>

#include "rules/slots/numbers.h"

namespace pemo {

void Board::putRun(const Line& line, int symbol, int length) {
  for (const int position : std::span(line).first(length)) {
    // Where two runs cross, the one put down first keeps the position.
    if ((*this)[position] == kEmpty) (*this)[position] = symbol;
  }
}

std::vector<int> Board::emptyPositions() const {
  return numbersUpTo(kPositions, filledPositions());
}

std::vector<int> Board::filledPositions() const {
  std::vector<int> positions = numbersUpTo(kPositions);
  std::erase_if(positions, [this](int position) { return (*this)[position] == kEmpty; });
  return positions;
}

std::string Board::toString() const {
  const auto row = [this](int index) {
    return fmt::join(std::span(symbols_).subspan(index * kColumns, kColumns), " ");
  };
  return fmt::format("{} / {} / {}", row(0), row(1), row(2));
}

Run leadingRun(std::span<const int> symbols, int wild) {
  Run run{.symbol = wild};
  for (const int symbol : symbols) {
    if (symbol == Board::kEmpty) break;
    // Leading wilds take on the first other symbol. With wild 9, the symbols 9 9 4 9 5 give a run
    // of four 4s.
    if (run.symbol == wild) run.symbol = symbol;
    if (symbol != run.symbol && symbol != wild) break;
    ++run.length;
  }
  return run;
}

std::vector<PayEntry> payEntriesUpTo(std::span<const RunPays> table, int maxTimes) {
  std::vector<PayEntry> entries;
  for (int icon = 1; icon <= std::ssize(table); ++icon) {
    for (int length = 1; length <= Board::kColumns; ++length) {
      const int times = table[icon - 1][length];
      // Lengths without a pay are left out, so an entry's `times` is at least 1.
      if (times > 0 && times <= maxTimes) entries.push_back({icon, length, times});
    }
  }
  return entries;
}

}  // namespace pemo
