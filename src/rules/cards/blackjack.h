#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "rules/betting/room_stakes.h"
#include "rules/cards/poker.h"

namespace pemo {

struct dot21Def {
  static constexpr int kMaxCardCount = 5;
  static constexpr int kMaxBetTimes = 5;  ///< The highest bet, in the room's last bet steps.
  static constexpr int kTimeOpe = 10;     ///< Seconds for one action.
  static constexpr int kTimeDivide = 10;  ///< Seconds to decide on a split.

  /// A higher value beats a lower one.
  enum class kCardType { bomb_card = 6, normal, normal_21, five_dragon, black_jack };
  enum class kAction { get = 1, stop, divide, double_ };

  static std::span<const std::int64_t> getBetTb(const RoomStakes& room) { return room.extra1; }
  static std::int64_t findBetScore(const RoomStakes& room, int index) {
    return stepAt(room.extra1, index);
  }
  static std::int64_t getMaxBetScore(const RoomStakes& room) {
    return findBetScore(room, static_cast<int>(room.extra1.size())) * kMaxBetTimes;
  }
};

namespace dot21Logic {

struct Dots {
  int hard = 0;             ///< With every ace counted 1.
  std::optional<int> soft;  ///< With one ace counted 11, when there is one and that is no bust.

  bool operator==(const Dots&) const = default;
};

Dots toDot(Card card);
int calcPokerACount(std::span<const Card> cards);

/// The totals of a hand of at most `kMaxCardCount` cards.
Dots calcSumDot(std::span<const Card> cards);

bool isBlackJack(std::span<const Card> cards);
/// Five cards without a bust.
bool isFiveDragon(std::span<const Card> cards);
bool is21(std::span<const Card> cards);
/// A bust.
bool isBombCard(std::span<const Card> cards);

/// The type of a hand of one to `kMaxCardCount` cards.
dot21Def::kCardType getCardType(std::span<const Card> cards);

/// `amount` in the usual chips, largest first.
std::vector<std::int64_t> splitChip(std::int64_t amount);

}  // namespace dot21Logic

}  // namespace pemo
