/*
 * Compares NiuLogic with a second, plainly written scorer on all five-card hands of the deck,
 * using one of the ten picks per hand. judge and classify get the same hand and pick, so their
 * answers must be equal. Fixed cases add the face-down card, which the deck does not hold, and the
 * errors for malformed calls.
 */
#include "rules/cards/bull.h"

#include <gtest/gtest.h>

#include "tests/rules/failure.h"

namespace pemo {
namespace {

using NiuLogic::HandCard;
using Type = dnDef::kCardType;

constexpr int kPicks[10][3] = {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}, {0, 2, 3}, {0, 2, 4},
                               {0, 3, 4}, {1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}};

/// The rules written out the long way. Plain arrays keep millions of calls quick.
dn_card_type classify(const Card* hand, const int* pick) {
  int points[5];
  int rankSum = 0, pointSum = 0, small = 0, faces = 0, equalPairs = 0;
  for (int i = 0; i < 5; ++i) {
    const int rank = hand[i] % 16;
    points[i] = rank > 10 ? 10 : rank;
    rankSum += rank;
    pointSum += points[i];
    small += rank < 5;
    faces += rank > 10;
    for (int j = 0; j < i; ++j) equalPairs += hand[j] % 16 == rank;
  }
  // The order of the tests ranks the hands: four aces and a two sum to 6 and are taken here,
  // before the bomb test sees them.
  if (small == 5 && rankSum <= 10) return Type::mini;
  // Four of a kind gives 4 * 3 / 2 = 6 equal pairs, a full house 3 + 1 = 4. Five face-down cards
  // give 10 and so go on to the faces test.
  if (equalPairs == 6) return Type::bomb;
  if (faces == 5) return Type::five;
  if ((points[pick[0]] + points[pick[1]] + points[pick[2]]) % 10 != 0) return Type::meiniu;
  if (pointSum % 10 == 0) return Type::niuniu;
  // The picked three add up to a multiple of ten here, so the remainder comes from the other two.
  // 5, 5, K, Q, 2 make 32, which is two below meiniu.
  return static_cast<dn_card_type>(static_cast<int>(Type::meiniu) - pointSum % 10);
}

dn_card_type judge(const Card (&hand)[5], const int* pick) {
  const HandCard selection[] = {
      {pick[0], hand[pick[0]]}, {pick[1], hand[pick[1]]}, {pick[2], hand[pick[2]]}};
  return NiuLogic::getCardType(hand, selection);
}

TEST(Bull, EveryHandOfTheDeckAgreesWithThePlainClassifier) {
  Card deck[52];
  // The suit sits in the high four bits and the rank in the low ones: i = 13 gives 0x11.
  for (int i = 0; i < 52; ++i) deck[i] = i / 13 * 16 + i % 13 + 1;
  int hands = 0, wrong = 0, fiveFlowers = 0;
  // Falling indices visit a set of five once, hence C(52, 5) = 2,598,960 hands.
  for (int a = 0; a < 52; ++a)
    for (int b = 0; b < a; ++b)
      for (int c = 0; c < b; ++c)
        for (int d = 0; d < c; ++d)
          for (int e = 0; e < d; ++e) {
            const Card hand[] = {deck[a], deck[b], deck[c], deck[d], deck[e]};
            const int* pick = kPicks[hands++ % 10];
            const dn_card_type type = judge(hand, pick);
            wrong += type != classify(hand, pick);
            fiveFlowers += type == Type::five;
          }
  EXPECT_EQ(hands, 2'598'960);
  EXPECT_EQ(wrong, 0);
  // Five of the twelve face cards, less the hands with four of a kind.
  EXPECT_EQ(fiveFlowers, 792 - 3 * 8);
}

TEST(Bull, ThePickDecidesUnlessTheWholeHandDoes) {
  const struct {
    Card hand[5];
    int pick[3];
    std::string_view text;
  } cases[] = {
      {{0x01, 0x11, 0x21, 0x31, 0x02}, {0, 1, 4}, "五小牛"},
      {{0x04, 0x14, 0x24, 0x34, 0x0D}, {0, 1, 2}, "炸弹牛"},
      {{0x0B, 0x0C, 0x0D, 0x1B, 0x1C}, {0, 1, 2}, "五花牛"},
      {{0x0A, 0x1B, 0x2C, 0x03, 0x07}, {0, 1, 2}, "牛牛"},
      {{0x0A, 0x1B, 0x2C, 0x03, 0x07}, {0, 1, 3}, "没牛"},
      {{0x05, 0x15, 0x0D, 0x0C, 0x02}, {0, 1, 2}, "牛二"},
      // A face-down card is scored by its rank, 15.
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0, 1, 2}, "五花牛"},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x01}, {0, 1, 2}, "炸弹牛"},
      {{0xFF, 0x1B, 0x2C, 0x03, 0x07}, {0, 1, 2}, "牛牛"},
      {{0xFF, 0x01, 0x02, 0x03, 0x04}, {0, 1, 2}, "没牛"},
  };
  for (const auto& [hand, pick, text] : cases) {
    EXPECT_EQ(dnDef::kStrCardTypeMap[judge(hand, pick)], text);
  }
  // Called directly, calcNiuNum gives meiniu for 3 + 7, whose remainder is 0, while getCardType
  // makes niuniu of the same ranks.
  const HandCard tens[] = {{0, 0x0A}, {1, 0x0B}, {2, 0x0C}}, rest[] = {{3, 0x03}, {4, 0x07}};
  EXPECT_EQ(NiuLogic::calcNiuNum(tens, rest), Type::meiniu);
}

TEST(Bull, RefusesWrongCountsAndCards) {
  // 0x41 is 65, the number in the last message below.
  const std::vector<Card> hand{1, 2, 3, 4, 5}, shortHand{1, 2, 3, 4}, joker{1, 2, 3, 4, 0x41};
  const std::vector<HandCard> three{{0, 1}, {1, 2}, {2, 3}}, two{{0, 1}, {1, 2}};
  const std::vector<HandCard> repeated{{0, 1}, {0, 1}, {2, 3}};
  EXPECT_EQ(failureOf([&] { NiuLogic::getCardType(shortHand, three); }), "#cardData:4");
  EXPECT_EQ(failureOf([&] { NiuLogic::getCardType(hand, two); }), "#selectCard:2");
  EXPECT_EQ(failureOf([&] { NiuLogic::getCardType(hand, repeated); }), "#tb3");
  EXPECT_EQ(failureOf([&] { NiuLogic::calcNiuNum(three, three); }), "#elseCard:3");
  EXPECT_EQ(failureOf([&] { NiuLogic::getCardType(joker, three); }), "扑克非有效值:65");
}

}  // namespace
}  // namespace pemo
