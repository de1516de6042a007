#pragma once

#include <cstdint>
#include <span>

namespace pemo {

/// A view of the columns of a room's row that the rules price a bet with. The row must outlive it.
struct RoomStakes {
  std::int64_t min_bet = 0;
  std::span<const std::int64_t> extra1;  ///< Bet steps; in Bull rooms, the banker-bid multiples.
  std::span<const std::int64_t> extra2;  ///< In Bull rooms, the stake multiples.
};

/// Steps are numbered from 1, as requests number them.
bool hasStep(std::span<const std::int64_t> steps, int index);

/// Step number `index`, which must exist.
std::int64_t stepAt(std::span<const std::int64_t> steps, int index);

}  // namespace pemo
