/*
 * Scores boards of the nine-line sevens slot and builds boards that reach a given total. Scoring
 * cuts each line at its empty positions and adds, for each piece, the pay of its runs and the pay
 * for mixed sevens. Building places a win on one random line, either a single run or five sevens,
 * then adds the bonus symbols and last fills the empty positions. The searches score partly filled
 * boards with the same functions that score complete ones.
 */
#include "rules/slots/sevens.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "base/random_source.h"
#include "rules/search/traverse.h"

namespace pemo::labaLogic {
namespace {

using SymbolSearch = Traverse<int>;

constexpr int kSevensRunMin = 3;
// Five sevens of any kinds pay 15 even without a paying run, as in 1 2 1 2 1. The most is five of
// symbol 3: 15 + 40 = 55.
constexpr int kSevensTimesMin = labaDef::anyTimes.back();
constexpr int kSevensTimesMax = kSevensTimesMin + labaDef::iconTimesCfg[3].back();

constexpr double kSevensSeconds = 0.5;
constexpr double kPlacementSeconds = 2;
constexpr double kTrialSeconds = 2;
constexpr std::size_t kTrialDepth = 10;
constexpr FillRule kFill{.total = calcTimesByMap, .lastSymbol = labaDef::kIconWild, .timeLimit = 5};

/// A wild between two different symbols counts for the run on its left.
int runTimes(std::span<const int> segment) {
  int times = 0;
  int symbol = labaDef::kIconWild;
  int length = 0;
  for (const int next : segment) {
    if (next != labaDef::kIconWild) {
      if (symbol != labaDef::kIconWild && symbol != next) {
        times += labaDef::iconTimesCfg[symbol][length];
        length = 0;
      }
      symbol = next;
    }
    ++length;
  }
  return times + labaDef::iconTimesCfg[symbol][length];
}

// Stops at the first run of three or more, since five columns have no room for a second. A shorter
// run is dropped when another symbol follows, so 1 2 4 1 3 ends with length 2 and pays 0.
int mixedSevensTimes(std::span<const int> segment) {
  int length = 0;
  for (const int symbol : segment) {
    if (symbol <= labaDef::kIconLastSeven || symbol == labaDef::kIconWild) {
      ++length;
    } else if (length >= kSevensRunMin) {
      break;
    } else {
      length = 0;
    }
  }
  return labaDef::anyTimes[length];
}

/// The symbols picked so far, and `next` after them, with the remaining places empty.
template <std::size_t kSize>
std::array<int, kSize> padded(SymbolSearch::Pick pick, int next = Board::kEmpty) {
  std::array<int, kSize> symbols{};
  std::ranges::copy(pick, symbols.begin());
  // When all places are picked, `next` is ignored.
  if (pick.size() < kSize) symbols[pick.size()] = next;
  return symbols;
}

Fabrication randomSevensMap(const Fabricator& with, int dst_times) {
  const int line = with.random.between(1, labaDef::lineNum);
  const Board::Line& positions = labaDef::lineCfg[line];
  // A total above 55 is capped for this line, and the rest is left to the lines that cross it when
  // the board is filled. A total below 15 is not raised and fails in `sevenTimesConverIcons`.
  const Board::Symbols sevens = sevenTimesConverIcons(with, std::min(dst_times, kSevensTimesMax));
  Board board;
  for (int column = 0; column < Board::kColumns; ++column) {
    board[positions[column]] = sevens[column];
  }
  return {board, {line}, {positions.begin(), positions.end()}};
}

Fabrication randomNormalMap(const Fabricator& with, int dst_times) {
  with.log.print("randomNormalMap:{}", dst_times);
  const int line = with.random.between(1, labaDef::lineNum);
  const auto placed = [line](const PayEntry& run) {
    Board board;
    board.putRun(labaDef::lineCfg[line], run.icon, run.win_count);
    return board;
  };
  std::vector<PayEntry> runs = payEntriesUpTo(labaDef::iconTimesCfg.rows, dst_times);
  with.random.shuffle(runs);

  Traverse<PayEntry> search(with.clock, with.log);
  // The whole board is scored, not just the run's own pay, because a run can earn more than its
  // table entry. Three of symbol 1 pay 2 as a run and 3 more as mixed sevens, and crossing lines
  // may add to that.
  search.setFinishFunc([&](auto pick) { return calcTimesByMap(placed(pick[0])) == dst_times; });
  const auto& results = search.run({std::move(runs)}, kPlacementSeconds);
  require(!results.empty(), "no board");
  const Board board = placed(results[0][0]);
  return {board, {line}, board.filledPositions()};
}

void fillBonusMap(RandomSource& random, Board& board, int count) {
  std::vector<int> positions = board.emptyPositions();
  random.shuffle(positions);
  // When `count` exceeds the empty positions, the surplus is dropped silently.
  for (int i = 0; i < count && i < std::ssize(positions); ++i) {
    board[positions[i]] = labaDef::kIconBounus;
  }
}

Board fillMap(const Fabricator& with, const Board& fixed, int dst_times) {
  with.log.print("{}", fixed.toString());
  return fillBoard(with, fixed, dst_times, kFill);
}

}  // namespace

int calcLineTimes(const Board::Symbols& symbols) {
  int times = 0;
  for (int start = 0, end = 0; start < Board::kColumns; start = ++end) {
    while (end < Board::kColumns && symbols[end] != Board::kEmpty) ++end;
    const auto segment = std::span(symbols).subspan(start, end - start);
    times += runTimes(segment) + mixedSevensTimes(segment);
  }
  return times;
}

int calcTimesByMap(const Board& board) {
  int times = 0;
  for (const Board::Line& line : labaDef::lineCfg) times += calcLineTimes(board.read(line));
  return times;
}

Board::Symbols sevenTimesConverIcons(const Fabricator& with, int times) {
  require(times >= kSevensTimesMin && times <= kSevensTimesMax, "dst_times:{}", times);
  SymbolSearch search(with.clock, with.log);
  // Adding a seven never lowers a line's score, so a partial line already above `times` cannot
  // lead to a solution.
  search.setGirdFunc([times](auto pick, int next) {
    return calcLineTimes(padded<Board::kColumns>(pick, next)) <= times;
  });
  search.setFinishFunc(
      [times](auto pick) { return calcLineTimes(padded<Board::kColumns>(pick)) == times; });
  const auto& results = search.run(
      shuffledGroups(with.random, Board::kColumns, labaDef::kIconLastSeven), kSevensSeconds);
  // The range check above lets through totals that five sevens cannot make, such as 22; those fail
  // here.
  require(!results.empty(), "no board");
  with.log.print("7拆分倍数:{} {}", times, fmt::join(results[0], " "));
  return padded<Board::kColumns>(results[0]);
}

Fabrication randomMap(const Fabricator& with, int dst_times, int bonus_count, bool is_game) {
  Fabrication result =
      is_game ? randomSevensMap(with, dst_times) : randomNormalMap(with, dst_times);
  // The bonus symbols go in before the fill so that it counts them as fixed. The line and
  // positions in the result still describe the placed win alone.
  fillBonusMap(with.random, result.map, bonus_count);
  result.map = fillMap(with, result.map, dst_times);
  return result;
}

void randomMap2(const Fabricator& with, int sum_times) {
  SymbolSearch search(with.clock, with.log);
  search.setGirdFunc([sum_times](auto pick, int next) {
    return calcTimesByMap(Board(padded<Board::kPositions>(pick, next))) <= sum_times;
  });
  search.setFinishFunc([&](auto pick) {
    const int times = calcTimesByMap(Board(padded<Board::kPositions>(pick)));
    with.log.print("times:{}", times);
    return times == sum_times;
  });
  search.setMeetGirdCount(kTrialDepth);
  const auto& results =
      search.run(shuffledGroups(with.random, Board::kPositions, labaDef::kIconWild), kTrialSeconds);
  // Unlike the other searches, finding nothing is no error here.
  if (!results.empty()) {
    with.log.print("{}", Board(padded<Board::kPositions>(results[0])).toString());
  }
}

}  // namespace pemo::labaLogic
