#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "rules/slots/board.h"
#include "rules/slots/fabrication.h"
#include "rules/slots/hero_def.h"

namespace pemo::huj5Logic {

struct Fabrication {
  Board map;
  std::vector<int> win_lines;     ///< Ascending.
  std::vector<int> win_pos_list;  ///< The positions of the winning runs.
  bool is_super = false;
  std::vector<int> super_lines;  ///< The win lines whose first four symbols are one hero's.
};

/// Only the run that starts in the first column pays.
int calcLineTimes(const Board::Symbols& symbols);

/// The sum of the fifteen lines.
int calcTimesByMap(const Board& board);

/// What a complete board wins.
Fabrication calcWinInfo(const Board& board);

/// A complete board that totals `dst_times`, with up to `count` five-hero symbols. Fails when
/// neither one run nor two, on lines drawn at random, make that total.
Fabrication calcRandomInfos(const Fabricator& with, int dst_times, int count);

/// A jackpot board for pool 1 to 5: its only win is a full line of that pool's hero.
Fabrication calcBigWinInfo(const Fabricator& with, int pool_index, int box_count);

/// The winning runs of a board that totals `sum_times`; the other positions are empty.
Board randomTimesMap(const Fabricator& with, int sum_times);

/// Completes the board with paying symbols that add nothing to `dst_times`, or fails.
Board fillMap(const Fabricator& with, const Board& map, int dst_times);

/// Puts in `fill_count` five-hero symbols, or as many as fit without changing the total.
Board fill5HeroIconMap(RandomSource& random, Board map, int fill_count, int dst_times);

/// Tries the any symbol at `fill_count` positions, and keeps it where the total stays the same.
Board fillAnyIconMap(RandomSource& random, Board map, int fill_count, int dst_times);

struct AwardIcon {
  int icon = 0;
  bool isWin = false;

  bool operator==(const AwardIcon&) const = default;
};

/// By position.
using AwardIcons = Numbered<std::optional<AwardIcon>, Board::kPositions>;
using Strip = std::array<int, huj5Def::iconNum>;

/// The symbols of `iconAward`, each marked when its position is in `posList`.
AwardIcons awardIcon(std::span<const int> iconAward, std::span<const int> posList);

/// For each column a strip that begins with the column's three symbols and goes on with others.
std::array<Strip, Board::kColumns> createResultIcons(RandomSource& random,
                                                     const AwardIcons& awardIcons);

/// How many five-hero symbols announce these boxes.
int boxIconTag(std::span<const int> boxAward);

/// For each line, whether it is listed.
Numbered<bool, huj5Def::lineNum> awardLine(std::span<const int> lineAward);

}  // namespace pemo::huj5Logic
