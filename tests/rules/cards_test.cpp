/*
 * Checks how cards are decoded, then how blackjack and baccarat score them. Blackjack is compared
 * with a brute-force model: checkBlackjackHandsFrom deals the hands, totalsOf lists their possible
 * totals, and checkBlackjackHand derives the expected points and type from that list.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "rules/cards/baccarat.h"
#include "rules/cards/blackjack.h"
#include "rules/cards/poker.h"

namespace pemo {
namespace {

using Hand = std::vector<Card>;

TEST(Poker, ReadsSuitAndRank) {
  Log log;
  EXPECT_EQ(PokerLogic::toNum(0x2C, log), 12);
  EXPECT_EQ(PokerLogic::calcFlower(0x2C), PokerDef::kFlowerType::kRed);
  EXPECT_EQ(PokerLogic::toNum(PokerDef::kBackCard, log), 15);
  // The log must still be empty here, so that the single entry below can only come from the small
  // king.
  EXPECT_TRUE(log.history().empty());
  EXPECT_EQ(PokerLogic::toNum(PokerDef::kSmallKing, log), std::nullopt);
  EXPECT_EQ(log.history().size(), 1u);
}

TEST(Poker, OnlyTheFiftyTwoCardsAndTheFaceDownOneCanBeScored) {
  // Cut to eight bits, -0xFF and 0x101 would both become 0x01, and 0x1FF the face-down card, so
  // the whole value has to be checked.
  for (const Card card : {-0xFF, 0x00, 0x0E, 0x10, 0x3E, 0x40, 0x41, 0x42, 0xFE, 0x101, 0x1FF}) {
    EXPECT_THROW(PokerLogic::rankOf(card), Error) << card;
  }
  EXPECT_EQ(PokerLogic::rankOf(PokerDef::kBackCard), 15);
}

TEST(Poker, EveryEvaluatorCountsTheFaceDownCardByItsRank) {
  constexpr Card kBack = PokerDef::kBackCard;
  using enum dot21Def::kCardType;
  EXPECT_EQ(dot21Logic::toDot(kBack), dot21Logic::Dots{.hard = 10});
  const struct {
    Hand hand;
    dot21Logic::Dots dots;
    dot21Def::kCardType type;
  } blackjack[] = {
      {{0x01, kBack}, {.hard = 11, .soft = 21}, black_jack},
      {{kBack, 0x05, 0x16}, {.hard = 21}, normal_21},
      {{kBack, kBack, 0x02}, {.hard = 22}, bomb_card},
  };
  for (const auto& [hand, dots, type] : blackjack) {
    EXPECT_EQ(dot21Logic::calcSumDot(hand), dots) << testing::PrintToString(hand);
    EXPECT_EQ(dot21Logic::getCardType(hand), type) << testing::PrintToString(hand);
  }
  EXPECT_EQ(bjlLogic::toDot(kBack), 0);
  EXPECT_EQ(bjlLogic::calcDot(Hand{kBack, 0x07}), 7);
}

/// Every total that the hand can have, each ace being 1 or 11.
std::set<int> totalsOf(const Hand& hand) {
  std::set<int> totals;
  // Bit i says whether card i counts 11 if it is an ace. For A, A, 9 the totals are 11, 21 and 31,
  // and the set drops repeats.
  for (unsigned elevens = 0; elevens < 1u << hand.size(); ++elevens) {
    int total = 0;
    for (std::size_t i = 0; i < hand.size(); ++i) {
      const int rank = hand[i] % 16;
      total += rank == 1 && (elevens >> i & 1) ? 11 : std::min(rank, 10);
    }
    totals.insert(total);
  }
  return totals;
}

void checkBlackjackHand(const Hand& hand) {
  using enum dot21Def::kCardType;
  const std::set<int> totals = totalsOf(hand);
  dot21Logic::Dots dots{.hard = *totals.begin()};
  for (const int total : totals) {
    // The totals rise, so the last one to pass is the best: A, A, 9 has hard 11 and soft 21.
    if (total > dots.hard && total <= 21) dots.soft = total;
  }
  auto type = normal;
  // Later lines override earlier ones: five cards making 21 are a five_dragon, and five cards with
  // a hard total over 21 are a bomb_card.
  if (totals.contains(21)) type = hand.size() == 2 ? black_jack : normal_21;
  if (hand.size() == 5) type = five_dragon;
  if (dots.hard > 21) type = bomb_card;
  ASSERT_EQ(dot21Logic::calcSumDot(hand), dots) << testing::PrintToString(hand);
  ASSERT_EQ(dot21Logic::getCardType(hand), type) << testing::PrintToString(hand);
}

void checkBlackjackHandsFrom(Hand& hand, int lowestRank) {
  // Ranks never fall within a hand, so no combination is dealt twice. A failed ASSERT leaves only
  // the helper, so HasFailure has to stop the recursion.
  for (int rank = lowestRank; rank <= 13 && !testing::Test::HasFailure(); ++rank) {
    hand.push_back(static_cast<int>(hand.size()) % 4 * 16 + rank);
    checkBlackjackHand(hand);
    if (hand.size() < 5) checkBlackjackHandsFrom(hand, rank);
    hand.pop_back();
  }
}

TEST(Blackjack, EveryHandAgreesWithEveryWayToCountItsAces) {
  Hand hand;
  checkBlackjackHandsFrom(hand, 1);
}

TEST(Blackjack, RefusesAnEmptyOrOverfullHand) {
  EXPECT_THROW(dot21Logic::getCardType(Hand{}), Error);
  EXPECT_THROW(dot21Logic::getCardType(Hand{1, 2, 3, 4, 5, 6}), Error);
}

TEST(Baccarat, CountsTheLastDigit) {
  EXPECT_EQ(bjlLogic::calcDot(Hand{0x09, 0x18}), 7);
  EXPECT_EQ(bjlLogic::calcDot(Hand{0x3D, 0x05}), 5);
  EXPECT_EQ(bjlLogic::calcDot(Hand{0x01, 0x2A, 0x03}), 4);
}

}  // namespace
}  // namespace pemo
