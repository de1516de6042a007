#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace pemo {

class Log;

/// A card as the server sends it: the suit in the high nibble, the rank (ace 1 to king 13) in the
/// low one.
using Card = int;

namespace PokerDef {

inline constexpr Card kSmallKing = 0x41;
inline constexpr Card kBigKing = 0x42;
inline constexpr Card kBackCard = 0xFF;  ///< A card that lies face down.
inline constexpr int kFlowerMask = 0xF0;
inline constexpr int kNumMask = 0x0F;

inline constexpr int kAceRank = 1;
inline constexpr int kTenRank = 10;
inline constexpr int kKingRank = 13;

namespace kFlowerType {
inline constexpr int kFang = 0;   ///< Diamonds.
inline constexpr int kMei = 1;    ///< Clubs.
inline constexpr int kRed = 2;    ///< Hearts.
inline constexpr int kBlack = 3;  ///< Spades.
inline constexpr int kKing = 4;   ///< Both jokers.
}  // namespace kFlowerType

template <std::size_t kCount>
constexpr std::array<Card, kCount> faceDownCards() {
  std::array<Card, kCount> cards{};
  cards.fill(kBackCard);
  return cards;
}

}  // namespace PokerDef

namespace PokerLogic {

/// The suit, a `kFlowerType`; 15 for the face-down card.
constexpr int calcFlower(Card card) { return (card & PokerDef::kFlowerMask) >> 4; }
/// True for the jokers.
constexpr bool isKing(Card card) { return calcFlower(card) == PokerDef::kFlowerType::kKing; }
constexpr bool isBackCard(Card card) { return card == PokerDef::kBackCard; }

/// The rank; 15 for the face-down card. A joker has none, which is logged.
std::optional<int> toNum(Card card, Log& log);

/// The rank of a card that is to be scored: one of the 52, or the face-down card, which counts as
/// 15. Fails for anything else, the jokers included.
int rankOf(Card card);

}  // namespace PokerLogic

}  // namespace pemo
