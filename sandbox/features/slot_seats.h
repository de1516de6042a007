#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "sandbox/features/rooms.h"

namespace pemo::sandbox {

/// What a slot keeps of each player in each room. A seat waits for its player's return, except in
/// an experience room.
template <class Seat>
class SlotSeats {
 public:
  explicit SlotSeats(Rooms& rooms) {
    rooms.onLeave([this](Account& player, const RoomRow& room) {
      if (room.isExperienceRoom()) seats_.erase({player.role.id, room.type_id});
    });
  }
  SlotSeats(const SlotSeats&) = delete;
  SlotSeats& operator=(const SlotSeats&) = delete;

  /// `newSeat` makes the seat of a player who has none yet.
  template <class Maker>
  Seat& of(const Account& player, int roomType, Maker newSeat) {
    const std::pair key{player.role.id, roomType};
    if (!seats_.contains(key)) seats_.emplace(key, newSeat());
    return seats_.at(key);
  }

 private:
  std::map<std::pair<std::uint64_t, int>, Seat> seats_;  ///< By role id and room type.
};

/// The per-line bet at a position of the room's list, from 1. Any other position is an `Error`.
inline std::int64_t lineBetOf(const RoomRow& room, int betIndex) {
  require(betIndex >= 1 && betIndex <= std::ssize(room.extra1), "the room has no bet {}", betIndex);
  return room.min_bet * room.extra1[betIndex - 1];
}

}  // namespace pemo::sandbox
