/*
 * Judges a five-card hand under the three cards that the player picked. `calcElseCard` first finds
 * the other two, then `wholeHandType` looks for the types that need no pick, and only after that
 * do the sums of the three and of the two decide. A sum matters only by its remainder modulo ten.
 */
#include "rules/cards/bull.h"

#include <algorithm>
#include <optional>

#include "base/error.h"

namespace pemo::NiuLogic {
namespace {

using Type = dnDef::kCardType;

constexpr int kBull = 10;
constexpr int kMiniRankMax = 4;
constexpr int kMiniSumMax = 10;
constexpr int kBombSize = 4;

// Indexed by the remainder of the other two cards: 9 and 8 make 17, so entry 7, `niu7`.
constexpr std::array<dn_card_type, kBull> kTypeByRemainder{
    Type::meiniu, Type::niu1, Type::niu2, Type::niu3, Type::niu4,
    Type::niu5,   Type::niu6, Type::niu7, Type::niu8, Type::niu9};

int remainder(std::span<const HandCard> cards) {
  int points = 0;
  for (const HandCard& held : cards) points += toNum(held.card);
  return points % kBull;
}

/// The types that hold whatever the player picks.
std::optional<dn_card_type> wholeHandType(std::span<const Card> hand) {
  // One counter for each value of the low nibble, so rank 15 of a face-down card still has a
  // place.
  std::array<int, PokerDef::kNumMask + 1> copies{};
  int sum = 0;
  int lowest = PokerDef::kKingRank;
  int highest = PokerDef::kAceRank;
  for (const Card card : hand) {
    const int rank = PokerLogic::rankOf(card);
    ++copies[rank];
    sum += rank;
    lowest = std::min(lowest, rank);
    highest = std::max(highest, rank);
  }
  // Tested before the bomb: four aces and a 4 sum to 8 and are `mini`, although four cards match.
  if (highest <= kMiniRankMax && sum <= kMiniSumMax) return Type::mini;
  // With four equal cards out of five, the odd one lies below or above them, so the four are
  // either the lowest or the highest rank.
  if (copies[lowest] == kBombSize || copies[highest] == kBombSize) return Type::bomb;
  if (lowest > PokerDef::kTenRank) return Type::five;
  return std::nullopt;
}

}  // namespace

int toNum(Card card) { return std::min(PokerLogic::rankOf(card), PokerDef::kTenRank); }

std::array<HandCard, kElseNum> calcElseCard(std::span<const Card> hand,
                                            std::span<const HandCard> selection) {
  require(hand.size() == dnDef::kHandNum, "#cardData{}", hand.size());
  require(selection.size() == kSelectNum, "#selectCard{}", selection.size());
  std::array<HandCard, dnDef::kHandNum> rest;
  int count = 0;
  for (int position = 0; position < dnDef::kHandNum; ++position) {
    // Compares positions, not card values, so equal cards in the hand stay apart.
    if (std::ranges::find(selection, position, &HandCard::position) == selection.end()) {
      rest[count++] = {position, hand[position]};
    }
  }
  // A position picked twice or outside the hand leaves more than two cards over and fails here.
  require(count == kElseNum, "#tb{}", count);
  return {rest[0], rest[1]};
}

dn_card_type calcNiuNum(std::span<const HandCard> selection, std::span<const HandCard> rest) {
  require(selection.size() == kSelectNum, "#selectCard:{}", selection.size());
  require(rest.size() == kElseNum, "#elseCard:{}", rest.size());
  return remainder(selection) == 0 ? kTypeByRemainder[remainder(rest)] : Type::meiniu;
}

dn_card_type getCardType(std::span<const Card> hand, std::span<const HandCard> selection) {
  require(hand.size() == dnDef::kHandNum, "#cardData:{}", hand.size());
  require(selection.size() == kSelectNum, "#selectCard:{}", selection.size());
  const auto rest = calcElseCard(hand, selection);
  if (const auto type = wholeHandType(hand)) return *type;
  // Must come before `calcNiuNum`, which gives `meiniu` when the other two also leave no
  // remainder.
  if (remainder(selection) == 0 && remainder(rest) == 0) return Type::niuniu;
  return calcNiuNum(selection, rest);
}

}  // namespace pemo::NiuLogic
