/*
 * Judges lines and boards of `shz_item` cells, classifies dice throws and splits a payout into
 * line wins. A line is read from both ends and the better run counts, while a whole board is
 * matched against the ranges of `ALL_WIN_CFG`. `randomLineStrategy` works the other way, from a
 * total to runs whose pays add up to it.
 */
#include "rules/slots/water_margin.h"

#include <algorithm>
#include <numeric>

#include "base/error.h"
#include "base/random_source.h"

namespace pemo::shzLogic {
namespace {

constexpr int kShortestWin = 3;
constexpr int kMiddleThrow = 7;
constexpr int kLeastPay = shzDef::LINE_TIME[1][kShortestWin];

}  // namespace

LineCount calcMaxWinCount(std::span<const shz_item> line) {
  require(line.size() == Board::kColumns, "#line:{}", line.size());
  Board::Symbols icons;
  std::ranges::transform(line, icons.begin(), &shz_item::icon);
  // A run counts from either end but not from the middle: 4 2 4 4 9 gives three 4s from the right,
  // while 1 5 5 5 2 has no win. When both ends are equally long, the higher symbol is taken, so 1
  // 9 9 9 2 gives four 2s.
  const Run left = leadingRun(icons, shzDef::kIconWild);
  std::ranges::reverse(icons);
  const Run best = std::max(left, leadingRun(icons, shzDef::kIconWild));
  // The length is still reported for a run too short to win, but without a symbol.
  if (best.length < kShortestWin) return {.win_count = best.length};
  return {.win_count = best.length, .win_icon = best.symbol};
}

// A self-check of `calcMaxWinCount` that fails through `require` at the first line whose count or
// symbol differs.
void testWinLine() {
  constexpr struct {
    Board::Symbols icons;
    LineCount expected;
  } kLines[] = {
      {{4, 2, 4, 4, 9}, {3, 4}}, {{2, 9, 3, 9, 9}, {4, 3}}, {{9, 9, 9, 9, 9}, {5, 9}},
      {{1, 9, 9, 9, 2}, {4, 2}}, {{8, 7, 9, 9, 7}, {4, 7}}, {{1, 5, 5, 5, 2}, {1, {}}},
      {{6, 6, 9, 2, 2}, {3, 6}}, {{4, 9, 9, 5, 9}, {4, 5}}, {{3, 3, 3, 3, 3}, {5, 3}},
  };
  for (const auto& [icons, expected] : kLines) {
    std::vector<shz_item> line;
    for (const int icon : icons) line.push_back({.icon = icon});
    const LineCount found = calcMaxWinCount(line);
    require(found.win_count == expected.win_count, "win_count:{}, count:{}", found.win_count,
            expected.win_count);
    require(found.win_icon == expected.win_icon, "win_icon:{}, icon:{}", found.win_icon.value_or(0),
            expected.win_icon.value_or(0));
  }
}

std::optional<int> allWinTimes(std::span<const shz_item> cells) {
  if (cells.empty()) return std::nullopt;
  const auto [lowest, highest] = std::ranges::minmax(cells, {}, &shz_item::icon);
  // The result is the number of the first range that holds both the lowest and the highest symbol,
  // so the order of the ranges matters where they overlap. It is 0 when none fits, and no value
  // when there are no cells.
  for (int code = 1; code <= shzDef::ALL_WIN_CFG.size(); ++code) {
    const shzDef::IconRange& range = shzDef::ALL_WIN_CFG[code];
    if (lowest.icon >= range.lowest && highest.icon <= range.highest) return code;
  }
  return 0;
}

bool isCanAllWin(int times) { return std::ranges::count(shzDef::WIN_ALL_TIMES, times) > 0; }

shz_bibei_dice addBetToSize(std::span<const int> dice) {
  using enum shz_bibei_dice;
  const auto sum = std::accumulate(dice.begin(), dice.end(), std::int64_t{0});
  if (sum == kMiddleThrow) return shz_bibei_dice_medium;
  return sum < kMiddleThrow ? shz_bibei_dice_small : shz_bibei_dice_big;
}

// A total of 0 gives an empty list; 1 or a negative total fails, as no run can make it.
std::vector<PayEntry> randomLineStrategy(RandomSource& random, int times) {
  std::vector<PayEntry> chosen;
  for (int rest = times; rest != 0; rest -= chosen.back().times) {
    // The two least pays, 2 and 3, make up any rest that is not below them.
    std::vector<PayEntry> runs = payEntriesUpTo(shzDef::LINE_TIME.rows, rest);
    // Keeps `rest` at 0 or at least 2 after each pick, so the loop cannot get stuck. With 5 left,
    // a run paying 3 leaves 2 and stays, while one that would leave 1 is removed.
    std::erase_if(runs, [rest](const PayEntry& run) {
      return run.times != rest && rest - run.times < kLeastPay;
    });
    require(!runs.empty(), "no find times:{}", times);
    chosen.push_back(random.pick(runs));
  }
  return chosen;
}

std::string bibeiKey(int slot) { return fmt::format("bet{}", slot); }

}  // namespace pemo::shzLogic
