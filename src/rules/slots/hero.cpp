/*
 * Builds boards that total a wanted multiplier and derives from them the data of a spin's result.
 * `calcRandomInfos` starts from randomly placed runs, `calcBigWinInfo` from a full line of one
 * hero; both then fill the gaps and swap in special symbols. The fill has to come before the
 * swaps, which replace symbols already on the board. `calcTimesByMap` is the common measure: the
 * fill and each swap must leave its total at the wanted value.
 */
#include "rules/slots/hero.h"

#include <algorithm>
#include <set>

#include "base/random_source.h"
#include "rules/search/traverse.h"

namespace pemo::huj5Logic {
namespace {

// `isSuperLine` takes every symbol between these two for a hero, so the pool has to list its
// heroes in ascending order. The last one is also the highest symbol that the fill draws.
constexpr int kFirstHero = huj5Def::kPoolHeroes.rows.front();
constexpr int kLastHero = huj5Def::kPoolHeroes.rows.back();
constexpr int kSuperLength = 4;
constexpr int kAnyIconsMax = 3;
constexpr int kIconsBeyondBoxes = 2;

// Kept short because `randomTimesMap` has a fallback when the time runs out, whereas a fill that
// runs out of time fails.
constexpr double kPlacementSeconds = 0.1;
constexpr FillRule kFill{.total = calcTimesByMap, .lastSymbol = kLastHero, .timeLimit = 2};

Run heroRun(std::span<const int> symbols) { return leadingRun(symbols, huj5Def::kIconEnumAny); }

bool isSuperLine(const Board::Symbols& symbols) {
  // Only the first four columns count, and any symbols among them help the run along.
  const Run run = heroRun(std::span(symbols).first(kSuperLength));
  return run.length == kSuperLength && run.symbol >= kFirstHero && run.symbol <= kLastHero;
}

bool isListed(std::span<const int> list, int number) {
  return std::ranges::find(list, number) != list.end();
}

/// Puts `symbol` at `position`, unless the board would then no longer total `times`.
bool tryPut(Board& board, int position, int symbol, int times) {
  // The trial is a copy, so a refused symbol leaves `board` as it was. An accepted one replaces
  // whatever stood there.
  Board trial = board;
  trial[position] = symbol;
  if (calcTimesByMap(trial) != times) return false;
  board = trial;
  return true;
}

/// Tries the any symbol at `count` of `positions`, drawn at random.
Board scatterAnyIcons(RandomSource& random, Board board, std::vector<int> positions, int count,
                      int times) {
  random.shuffle(positions);
  // `count` limits the tries, not the successes: of three tries, one may be refused and only two
  // symbols land.
  for (int i = 0; i < count && i < std::ssize(positions); ++i) {
    tryPut(board, positions[i], huj5Def::kIconEnumAny, times);
  }
  return board;
}

Board singleRunMap(RandomSource& random, int times) {
  std::vector<PayEntry> runs = payEntriesUpTo(huj5Def::iconTimesCfg.rows, times);
  // The table gives the runs that pay up to `times`; only those that pay exactly that much stay.
  std::erase_if(runs, [times](const PayEntry& run) { return run.times != times; });
  require(!runs.empty(), "no find times:{}", times);
  const PayEntry& run = random.pick(runs);
  Board board;
  board.putRun(random.pick(huj5Def::lineCfg), run.icon, run.win_count);
  return board;
}

}  // namespace

int calcLineTimes(const Board::Symbols& symbols) {
  const Run run = heroRun(symbols);
  return huj5Def::getTimes(run.symbol, run.length);
}

int calcTimesByMap(const Board& board) {
  int times = 0;
  // Each line is counted on its own, so a position shared by several lines can add to the total
  // more than once.
  for (const Board::Line& line : huj5Def::lineCfg) times += calcLineTimes(board.read(line));
  return times;
}

Fabrication calcWinInfo(const Board& board) {
  Fabrication result{.map = board};
  std::set<int> winning;
  for (int line = 1; line <= huj5Def::lineNum; ++line) {
    const Board::Line& positions = huj5Def::lineCfg[line];
    const Board::Symbols symbols = board.read(positions);
    if (calcLineTimes(symbols) == 0) continue;
    result.win_lines.push_back(line);
    // Only the run's own positions win, not the rest of the line: a run of three adds the first
    // three. The set drops positions shared by lines and keeps the list ascending.
    winning.insert(positions.begin(), positions.begin() + heroRun(symbols).length);
    if (isSuperLine(symbols)) result.super_lines.push_back(line);
  }
  result.win_pos_list.assign(winning.begin(), winning.end());
  result.is_super = !result.super_lines.empty();
  return result;
}

Fabrication calcRandomInfos(const Fabricator& with, int dst_times, int count) {
  // Without a win to place, the fill starts from an empty board and must keep its total at
  // `dst_times` throughout.
  Board board = fillMap(with, dst_times > 0 ? randomTimesMap(with, dst_times) : Board(), dst_times);
  board = fill5HeroIconMap(with.random, board, count, dst_times);
  board = fillAnyIconMap(with.random, board, with.random.between(0, kAnyIconsMax), dst_times);
  // Evaluated last, since the steps before may still replace symbols.
  return calcWinInfo(board);
}

Fabrication calcBigWinInfo(const Fabricator& with, int pool_index, int box_count) {
  const int hero = huj5Def::kPoolHeroes[pool_index];
  const int line = with.random.between(1, huj5Def::lineNum);
  const Board::Line& positions = huj5Def::lineCfg[line];
  Board board;
  board.putRun(positions, hero, Board::kColumns);
  // The total is measured, not read from the pay table, because other lines may share the start of
  // this one and pay as well. The later steps hold on to this value.
  const int times = calcTimesByMap(board);
  board = fill5HeroIconMap(with.random, fillMap(with, board, times), box_count, times);

  // The line of heroes and the announcement of the boxes must stay as they are.
  std::vector<int> others = numbersUpTo(Board::kPositions, positions);
  std::erase_if(others, [&](int position) { return board[position] == huj5Def::kIcon5Hero; });
  board = scatterAnyIcons(with.random, board, others, with.random.between(0, kAnyIconsMax), times);
  // The result names the drawn line directly instead of asking `calcWinInfo`, so it lists this
  // line alone.
  return {.map = board,
          .win_lines = {line},
          .win_pos_list = {positions.begin(), positions.end()},
          .is_super = true,
          .super_lines = {line}};
}

Board randomTimesMap(const Fabricator& with, int sum_times) {
  using Search = Traverse<PayEntry>;
  // Run i goes on line `lines[i]`; as the line numbers are shuffled rather than drawn one by one,
  // two runs never get the same line.
  const std::vector<int> lines = shuffledUpTo(with.random, huj5Def::lineNum);
  const auto placed = [&](Search::Pick runs) {
    Board board;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      board.putRun(huj5Def::lineCfg[lines[i]], runs[i].icon, runs[i].win_count);
    }
    return board;
  };
  // Both groups hold the same runs but are shuffled separately, so the pairs vary.
  std::vector<Search::Group> groups(2, payEntriesUpTo(huj5Def::iconTimesCfg.rows, sum_times));
  for (Search::Group& group : groups) with.random.shuffle(group);

  Search search(with.clock, with.log);
  // Lets a single run suffice. For a total of 30, a first run that brings the board to 30 ends the
  // search, while one that brings it to 10 is tried with a second run. The default would test
  // pairs only.
  search.setMeetGirdCount(1);
  // The whole board is measured, because crossing runs can cut into each other or make further
  // lines pay; adding up the runs' own `times` would miss that.
  search.setFinishFunc(
      [&](Search::Pick runs) { return calcTimesByMap(placed(runs)) == sum_times; });
  const auto& results = search.run(std::move(groups), kPlacementSeconds);
  // When no placement was found in time, one run that pays the whole sum takes its place.
  return results.empty() ? singleRunMap(with.random, sum_times) : placed(results.front());
}

Board fillMap(const Fabricator& with, const Board& map, int dst_times) {
  const Board board = fillBoard(with, map, dst_times, kFill);
  with.log.print("{}", board.toString());
  return board;
}

Board fill5HeroIconMap(RandomSource& random, Board map, int fill_count, int dst_times) {
  int placed = 0;
  for (const int position : shuffledUpTo(random, Board::kPositions)) {
    if (placed >= fill_count) break;
    // Counts only the symbols that were accepted, so refused positions are made up for by later
    // ones. Fewer than `fill_count` land if all positions have been tried.
    if (tryPut(map, position, huj5Def::kIcon5Hero, dst_times)) ++placed;
  }
  return map;
}

Board fillAnyIconMap(RandomSource& random, Board map, int fill_count, int dst_times) {
  // Positions that are still empty are left alone, so this belongs after the fill.
  return scatterAnyIcons(random, map, map.filledPositions(), fill_count, dst_times);
}

AwardIcons awardIcon(std::span<const int> iconAward, std::span<const int> posList) {
  AwardIcons icons{};
  // A short `iconAward` leaves the remaining positions without a value, and surplus entries are
  // ignored. `posList` counts from 1, hence `i + 1`.
  for (int i = 0; i < icons.size() && i < std::ssize(iconAward); ++i) {
    icons.rows[i] = AwardIcon{.icon = iconAward[i], .isWin = isListed(posList, i + 1)};
  }
  return icons;
}

std::array<Strip, Board::kColumns> createResultIcons(RandomSource& random,
                                                     const AwardIcons& awardIcons) {
  std::array<Strip, Board::kColumns> strips{};
  for (int column = 0; column < Board::kColumns; ++column) {
    Strip& strip = strips[column];
    std::ranges::transform(huj5Def::awardIconCfg.rows[column], strip.begin(), [&](int position) {
      // Stops at a gap that `awardIcon` left, before the empty optional is read.
      require(awardIcons[position].has_value(), "no symbol at position {}", position);
      return awardIcons[position]->icon;
    });
    const auto others =
        shuffledUpTo(random, huj5Def::iconNum, std::span(strip).first(Board::kRows));
    // The strip begins with the column's result symbols and goes on with the shuffled ones.
    // `others` must hold at least as many numbers as the strip has places beyond `kRows`.
    std::copy_n(others.begin(), strip.size() - Board::kRows, strip.begin() + Board::kRows);
  }
  return strips;
}

int boxIconTag(std::span<const int> boxAward) {
  // Three boxes give 5.
  return static_cast<int>(boxAward.size()) + kIconsBeyondBoxes;
}

Numbered<bool, huj5Def::lineNum> awardLine(std::span<const int> lineAward) {
  Numbered<bool, huj5Def::lineNum> flags{};
  // `lineAward` holds line numbers from 1, while `rows` counts from 0: the list 2, 5 sets
  // `rows[1]` and `rows[4]`.
  for (int i = 0; i < flags.size(); ++i) flags.rows[i] = isListed(lineAward, i + 1);
  return flags;
}

}  // namespace pemo::huj5Logic
