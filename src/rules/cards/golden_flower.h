#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "rules/betting/room_stakes.h"
#include "rules/cards/poker.h"
#include "rules/numbered.h"

namespace pemo {

/// Golden Flower. The server judges the hands, so there is no evaluator.
struct zjhDef {
  static constexpr int ROUND_MAX = 15;
  static constexpr int HAND_NUM = 3;
  static constexpr int LOOK_TIMES = 2;  ///< The stake multiple after looking at the cards.
  static constexpr int VS_TIMES = 2;    ///< The stake multiple of a compare.
  static constexpr int ROUND_LOOK_CARD = 1;
  static constexpr int ROUND_VS_CARD = 3;
  static constexpr int ROUND_ALLIN = 3;
  static constexpr int WAIT_OPE_SEC = 8;
  static constexpr int AUTO_BET_SEC = 2;

  enum class ACTION { CALL = 1, VS, FILL, ALLIN, GIVEUP, LOOK };
  static constexpr Numbered<std::string_view, 6, ACTION> STR_ACTION{"跟注", "比牌", "加注",
                                                                    "全下", "弃牌", "看牌"};
  static constexpr auto CARD_DATA = PokerDef::faceDownCards<HAND_NUM>();
};

/// The amounts that a player may raise by.
namespace zjhLogic {

std::span<const std::int64_t> getFillTb(const RoomStakes& room);
int getFillNum(const RoomStakes& room);
std::int64_t getFillScore(const RoomStakes& room, int index);

}  // namespace zjhLogic

}  // namespace pemo
