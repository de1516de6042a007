/*
 * Reads the raise amounts from the room's `extra1` steps; `getFillScore` checks the index first,
 * so a missing step fails with its number.
 */
#include "rules/cards/golden_flower.h"

#include "base/error.h"

namespace pemo::zjhLogic {

std::span<const std::int64_t> getFillTb(const RoomStakes& room) { return room.extra1; }

int getFillNum(const RoomStakes& room) { return static_cast<int>(room.extra1.size()); }

std::int64_t getFillScore(const RoomStakes& room, int index) {
  require(hasStep(room.extra1, index), "no find index:{}", index);
  return stepAt(room.extra1, index);
}

}  // namespace pemo::zjhLogic
