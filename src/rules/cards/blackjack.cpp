/*
 * Totals a Blackjack hand and sorts it into a type. The tests for a bust, for 21 and for five
 * cards read the totals that `calcSumDot` works out, and `getCardType` asks them in a fixed order.
 * `splitChip` stands apart and hands its amount on to `ChipDef`.
 */
#include "rules/cards/blackjack.h"

#include <algorithm>

#include "base/error.h"
#include "rules/betting/chips.h"

namespace pemo::dot21Logic {
namespace {

constexpr int kBestTotal = 21;
constexpr int kSoftAceBonus = 10;

}  // namespace

Dots toDot(Card card) {
  const int rank = PokerLogic::rankOf(card);
  if (rank == PokerDef::kAceRank) return {.hard = rank, .soft = rank + kSoftAceBonus};
  return {.hard = std::min(rank, PokerDef::kTenRank)};
}

int calcPokerACount(std::span<const Card> cards) {
  return static_cast<int>(std::ranges::count(cards, PokerDef::kAceRank, PokerLogic::rankOf));
}

Dots calcSumDot(std::span<const Card> cards) {
  require(cards.size() <= dot21Def::kMaxCardCount, "#cards:{}", cards.size());
  Dots total;
  for (const Card card : cards) total.hard += toDot(card).hard;
  // Only one ace can ever count 11, since two would make 22. Ace and 6 give hard 7 and soft 17;
  // ace, 6 and 9 give hard 16 and no soft total, as 26 is too much.
  if (calcPokerACount(cards) > 0 && total.hard + kSoftAceBonus <= kBestTotal) {
    total.soft = total.hard + kSoftAceBonus;
  }
  return total;
}

bool isBlackJack(std::span<const Card> cards) { return cards.size() == 2 && is21(cards); }

bool isFiveDragon(std::span<const Card> cards) {
  return cards.size() == dot21Def::kMaxCardCount && !isBombCard(cards);
}

bool is21(std::span<const Card> cards) {
  const Dots total = calcSumDot(cards);
  return total.hard == kBestTotal || total.soft == kBestTotal;
}

bool isBombCard(std::span<const Card> cards) { return calcSumDot(cards).hard > kBestTotal; }

dot21Def::kCardType getCardType(std::span<const Card> cards) {
  using enum dot21Def::kCardType;
  require(!cards.empty(), "#cards:{}", cards.size());
  if (isBombCard(cards)) return bomb_card;
  if (isBlackJack(cards)) return black_jack;
  // Comes before the test for 21, so five cards that total exactly 21 are a `five_dragon`.
  if (isFiveDragon(cards)) return five_dragon;
  return is21(cards) ? normal_21 : normal;
}

std::vector<std::int64_t> splitChip(std::int64_t amount) { return ChipDef::splitChip(amount); }

}  // namespace pemo::dot21Logic
