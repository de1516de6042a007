/*
 * Completes a board by a depth-first search with one group of shuffled symbols per empty position,
 * keeping the board's total at the wanted value.
 */
#include "rules/slots/fabrication.h"

#include "rules/search/traverse.h"
#include "rules/slots/numbers.h"

namespace pemo {

Board fillBoard(const Fabricator& with, const Board& board, int times, const FillRule& rule) {
  using Search = Traverse<int>;
  const std::vector<int> positions = board.emptyPositions();
  if (positions.empty() && rule.total(board) == times) return board;

  const auto filled = [&](Search::Pick symbols) {
    Board result = board;
    for (std::size_t i = 0; i < symbols.size(); ++i) result[positions[i]] = symbols[i];
    return result;
  };
  Search search(with.clock, with.log);
  // Judges the board with the later positions still empty, which cuts hopeless branches early. The
  // search does not ask this about the first symbol.
  search.setGirdFunc([&](Search::Pick symbols, int next) {
    Board trial = filled(symbols);
    trial[positions[symbols.size()]] = next;
    return rule.total(trial) == times;
  });
  // With a single empty position, this is the only check of the total.
  search.setFinishFunc([&](Search::Pick symbols) { return rule.total(filled(symbols)) == times; });

  const auto& results =
      search.run(shuffledGroups(with.random, positions.size(), rule.lastSymbol), rule.timeLimit);
  if (results.empty()) {
    with.log.print("{}", board.toString());
    fail("no board");
  }
  return filled(results.front());
}

}  // namespace pemo
