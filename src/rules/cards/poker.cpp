/*
 * Takes the rank from a card's low nibble; `toNum` answers a joker with no value, while `rankOf`
 * treats it as an error.
 */
#include "rules/cards/poker.h"

#include "base/error.h"
#include "base/log.h"

namespace pemo::PokerLogic {

using namespace PokerDef;

std::optional<int> toNum(Card card, Log& log) {
  if (isKing(card)) {
    log.print("这张牌为大小王");
    return std::nullopt;
  }
  return card & kNumMask;
}

int rankOf(Card card) {
  const int rank = card & kNumMask;
  // Must precede the checks below, which would refuse 0xFF for its size and its rank.
  if (isBackCard(card)) return rank;
  if (card < 0 || card >= kSmallKing || rank < kAceRank || rank > kKingRank) {
    fail("扑克非有效值:{}", card);
  }
  return rank;
}

}  // namespace pemo::PokerLogic
