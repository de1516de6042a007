#pragma once

#include <cstdint>
#include <span>

#include "rules/betting/room_stakes.h"

namespace pemo {

/// What the tables of all games in which many players bet against one banker have in common.
struct BankerPoolDef {
  static constexpr int kTimerBet = 15;  ///< Seconds of betting.
  static constexpr std::int64_t kBankerNeedMoney = 50'000'000;
  static constexpr int kBankerRoundMax = 10;  ///< The most deals one banker keeps the seat.

  static std::span<const std::int64_t> getFillTb(const RoomStakes& room) { return room.extra1; }
  static int getFillCount(const RoomStakes& room) { return static_cast<int>(room.extra1.size()); }
  static std::int64_t getFillScore(const RoomStakes& room, int index) {
    return stepAt(room.extra1, index);
  }
};

}  // namespace pemo
