/*
 * Passes a card value on unchanged if it is in range or face down, and writes a hand to the log
 * with places counted from 1.
 */
#include "rules/cards/card_checks.h"

#include "base/error.h"
#include "base/log.h"

namespace pemo {

Card assertPoker(Card card) {
  const bool inRange = card >= PokerDef::kAceRank && card <= PokerDef::kBigKing;
  require(inRange || PokerLogic::isBackCard(card), "扑克非有效值:{}", card);
  return card;
}

void printCards(std::span<const Card> cards, Log& log) {
  int place = 0;
  for (const Card card : cards) {
    log.print("[{}]:  {} ( {} )", ++place, PokerLogic::toNum(card, log).value_or(0), card);
  }
}

}  // namespace pemo
