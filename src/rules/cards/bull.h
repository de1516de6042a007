#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "protocol/enums.h"
#include "rules/betting/room_stakes.h"
#include "rules/cards/poker.h"
#include "rules/numbered.h"

namespace pemo {

/// Bull: five cards, of which the player picks three that sum to a multiple of ten.
struct dnDef {
  static constexpr int kHandNum = 5;
  static constexpr int kShowCardNum = 0;  ///< Cards dealt face up.
  static constexpr int kPlayerNum = 5;
  static constexpr int kTimeRob = 10;     ///< Seconds to bid for the banker's seat.
  static constexpr int kTimeDouble = 10;  ///< Seconds to choose the stake multiple.
  static constexpr int kTimeSelect = 10;  ///< Seconds to pick three cards.

  enum class kGameState { idle = 1, rob, double_, select };
  enum class kRobState { idle = 0, no_rob, rob_1, rob_2, rob_3 };
  enum class kDoubleState { idle = 1, double_1, double_2, double_3, double_4 };

  /// Each bid with its index for `getRobTimes`.
  static constexpr std::array<std::pair<kRobState, int>, 3> kRobIndexMap{
      {{kRobState::rob_1, 1}, {kRobState::rob_2, 2}, {kRobState::rob_3, 3}}};
  static constexpr auto kDefaultCards = PokerDef::faceDownCards<kHandNum>();

  /// The hand types, best first.
  struct kCardType {
    static constexpr auto mini = dn_card_type::dn_mini;
    static constexpr auto bomb = dn_card_type::dn_bomb;
    static constexpr auto five = dn_card_type::dn_five_flower;
    static constexpr auto niuniu = dn_card_type::dn_niuniu;
    static constexpr auto niu9 = dn_card_type::dn_niu_nine;
    static constexpr auto niu8 = dn_card_type::dn_niu_eight;
    static constexpr auto niu7 = dn_card_type::dn_niu_seven;
    static constexpr auto niu6 = dn_card_type::dn_niu_six;
    static constexpr auto niu5 = dn_card_type::dn_niu_five;
    static constexpr auto niu4 = dn_card_type::dn_niu_four;
    static constexpr auto niu3 = dn_card_type::dn_niu_three;
    static constexpr auto niu2 = dn_card_type::dn_niu_two;
    static constexpr auto niu1 = dn_card_type::dn_niu_one;
    static constexpr auto meiniu = dn_card_type::dn_normal;
  };

  template <class Row>
  using ByCardType = Numbered<Row, 14, dn_card_type>;

  static constexpr ByCardType<std::string_view> kStrCardTypeMap{
      "五小牛", "炸弹牛", "五花牛", "牛牛", "牛九", "牛八", "牛七",
      "牛六",   "牛五",   "牛四",   "牛三", "牛二", "牛一", "没牛"};
  static constexpr ByCardType<int> kCardTypeTimes{5, 4, 4, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1};

  static std::int64_t getMinbet(const RoomStakes& room) { return room.min_bet; }
  static std::int64_t getRobTimes(const RoomStakes& room, int index) {
    return stepAt(room.extra1, index);
  }
  static int getRobTimesCount(const RoomStakes& room) {
    return static_cast<int>(room.extra1.size());
  }
  static std::int64_t getDoubleTimes(const RoomStakes& room, int index) {
    return stepAt(room.extra2, index);
  }
  static int getDoubleTimesCount(const RoomStakes& room) {
    return static_cast<int>(room.extra2.size());
  }
};

namespace NiuLogic {

inline constexpr int kSelectNum = 3;
inline constexpr int kElseNum = dnDef::kHandNum - kSelectNum;

struct HandCard {
  int position = 0;  ///< The index in the hand.
  Card card = 0;

  bool operator==(const HandCard&) const = default;
};

/// The Bull point: the rank, with the face cards counting 10.
int toNum(Card card);

/// The two cards of a hand of five that are not among the three selected.
std::array<HandCard, kElseNum> calcElseCard(std::span<const Card> hand,
                                            std::span<const HandCard> selection);

/// `niu1` to `niu9` by the other two when the three make a bull, else `meiniu`.
dn_card_type calcNiuNum(std::span<const HandCard> selection, std::span<const HandCard> rest);

/// Judges the hand under the player's pick, and never looks for a better one.
dn_card_type getCardType(std::span<const Card> hand, std::span<const HandCard> selection);

}  // namespace NiuLogic

}  // namespace pemo
