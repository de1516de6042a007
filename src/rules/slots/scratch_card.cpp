/*
 * Makes a scratch ticket backwards from the multiple it must pay. It first settles whether all
 * cells win and how many do, then draws symbols that give that count, shuffles them over the cells
 * and shares the win among the winning ones. Which cells win is always worked out again from the
 * symbols by `calcWinIndex`, so symbols, amounts and win map agree.
 */
#include "rules/slots/scratch_card.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/error.h"
#include "base/random_source.h"
#include "rules/slots/numbers.h"

namespace pemo::gglLogic {
namespace {

constexpr int kAllWinAboveTimes = 30;
constexpr double kAllWinChance = 0.3;
constexpr int kSingleWinMaxTimes = 2;
constexpr int kWinCountMax = 3;
/// Wins are shared out in tenths of the base amount.
constexpr int kTenths = 10;
// Keeps `tenths * part` in `splitWin` within int, as `part` goes up to `kItemCount` when all cells
// win.
constexpr int kTimesMax = std::numeric_limits<int>::max() / (kTenths * kItemCount);

// A count of 0 makes `splitWin` return no parts, so a ticket that pays nothing has no winning
// cell.
int randomWinCount(RandomSource& random, int times) {
  if (times == 0) return 0;
  return times <= kSingleWinMaxTimes ? 1 : random.between(1, kWinCountMax);
}

Cells<int> allWinItems(RandomSource& random) {
  Cells<int> items;
  for (int& item : items) item = random.between(1, kItemMax);
  items[0] = kAllWinIndexA;
  items[1] = kAllWinIndexB;
  return items;
}

/// One symbol of the all-win pair is left out, so that the ticket cannot show both.
Cells<int> plainItems(RandomSource& random, const Redeem& redeem, int winCount) {
  // The two redeem symbols differ, so dropping one still leaves a symbol to win with. With redeem
  // symbols 4 and 11 and 4 excluded, winning cells show 11, and losing cells show neither.
  const int excluded = random.pick(std::array{kAllWinIndexA, kAllWinIndexB});
  const std::vector<int> losing = numbersUpTo(kItemMax, std::array{redeem[0], redeem[1], excluded});
  std::vector<int> winning(redeem.begin(), redeem.end());
  std::erase(winning, excluded);
  Cells<int> items;
  for (int cell = 0; cell < kItemCount; ++cell) {
    items[cell] = random.pick(cell < winCount ? winning : losing);
  }
  return items;
}

/// The cuts are priced rather than the parts, so that no coin is lost to rounding.
std::vector<std::int64_t> splitWin(RandomSource& random, int times, int count,
                                   std::int64_t base_money) {
  // With times 3, base 5 and two parts, `tenths` is 30. A first cut at 7 gives 7 * 5 / 10 = 3, and
  // the last gives 15 - 3 = 12. The rounded cuts cancel out, so the sum is exactly 15.
  const int tenths = times * kTenths;
  std::vector<std::int64_t> parts;
  int last = 0;
  for (int part = 1; part <= count; ++part) {
    // Starting at `last + 1` gives each part at least one tenth, and the rising upper bound leaves
    // room for the later parts. The last cut is fixed at the total.
    const int cut = part == count ? tenths : random.between(last + 1, tenths * part / count);
    parts.push_back(cut * base_money / kTenths - last * base_money / kTenths);
    last = cut;
  }
  random.shuffle(parts);
  return parts;
}

}  // namespace

Ticket calcWinInfo(RandomSource& random, int times, std::int64_t base_money) {
  Ticket ticket{.bAllWin = randomAllWin(random, times)};
  const std::vector<int> symbols = shuffledUpTo(random, kItemMax);
  ticket.redeemTb = {symbols[0], symbols[1]};
  ticket.winCount = ticket.bAllWin ? kItemCount : randomWinCount(random, times);
  ticket.itemTb =
      ticket.bAllWin ? allWinItems(random) : plainItems(random, ticket.redeemTb, ticket.winCount);
  // Must come before the amounts are dealt, because `randomMoney` matches them to cells by
  // position.
  random.shuffle(ticket.itemTb);
  ticket.moneyTb = randomMoney(random, times, ticket.redeemTb, ticket.itemTb, ticket.winCount,
                               base_money, ticket.bAllWin);
  ticket.winMap = calcWinIndex(ticket.redeemTb, ticket.itemTb, ticket.bAllWin);
  return ticket;
}

bool randomAllWin(RandomSource& random, int times) {
  return times > kAllWinAboveTimes && random.chance(kAllWinChance);
}

Cells<std::int64_t> randomMoney(RandomSource& random, int times, const Redeem& redeemItems,
                                const Cells<int>& items, int winCount, std::int64_t base_money,
                                bool bAllWin) {
  require(times >= 0 && times <= kTimesMax, "times:{}", times);
  const Cells<bool> wins = calcWinIndex(redeemItems, items, bAllWin);
  // There are `winCount` parts, so a differing number of winning cells would run past their end or
  // leave some of the win unpaid.
  require(std::ranges::count(wins, true) == winCount, "winCount:{}", winCount);
  const std::vector<std::int64_t> parts = splitWin(random, times, winCount, base_money);
  auto part = parts.begin();
  Cells<std::int64_t> money;
  for (int cell = 0; cell < kItemCount; ++cell) {
    money[cell] = wins[cell] ? *part++ : std::llround(random.pick(kNoWinTbs) * base_money);
  }
  return money;
}

Cells<bool> calcWinIndex(const Redeem& redeemTb, const Cells<int>& itemTb, bool bAllWin) {
  Cells<bool> wins;
  std::ranges::transform(itemTb, wins.begin(), [&](int item) {
    return bAllWin || item == redeemTb[0] || item == redeemTb[1];
  });
  return wins;
}

}  // namespace pemo::gglLogic
