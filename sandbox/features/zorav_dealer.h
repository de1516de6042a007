#pragma once

#include <cstdint>
#include <deque>

#include "base/random_source.h"
#include "rules/zorav/cascade.h"

namespace pemo::sandbox {

/// Deals spins of the treasure slot. Over time they return about 95 % of the stakes.
class ZoravDealer {
 public:
  enum class Outcome {
    any,
    loss,
    cascades,  ///< Three or more, one with a silver symbol and one with a gold.
    teaser,    ///< Three scatters early on a winning board, and no fourth.
    freeGame,
    bigWin,
    megaWin,
    superWin,
  };

  struct Deal {
    /// The lists and `free_spins`; whoever knows the bet fills in the rest.
    notify_treasure_zorav_spin_result result;
    std::int64_t sumTimes = 0;  ///< The win in cell bets.
    int nextMultiplier = 1;
  };

  explicit ZoravDealer(std::uint64_t seed) : random_(seed) {}

  Deal spin(zorav::Multiplier multiplier);
  /// A spin that starts a free game, unless another outcome was ordered.
  Deal boughtSpin();
  /// Orders the outcome of the next spin that has no order yet.
  void tellNext(Outcome outcome) { orders_.push_back(outcome); }

 private:
  Outcome takeOrder();

  RandomSource random_;
  std::deque<Outcome> orders_;
};

}  // namespace pemo::sandbox
