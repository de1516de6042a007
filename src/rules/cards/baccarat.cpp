/*
 * Scores a Baccarat hand: only the last digit of the summed points counts, so 7 and 8 make 5.
 */
#include "rules/cards/baccarat.h"

namespace pemo::bjlLogic {

int toDot(Card card) {
  const int rank = PokerLogic::rankOf(card);
  return rank < PokerDef::kTenRank ? rank : 0;
}

int calcDot(std::span<const Card> cards) {
  int points = 0;
  for (const Card card : cards) points += toDot(card);
  return points % 10;
}

}  // namespace pemo::bjlLogic
