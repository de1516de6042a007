#pragma once

#include <span>

#include "protocol/enums.h"
#include "rules/betting/banker_pool.h"
#include "rules/cards/poker.h"
#include "rules/numbered.h"

namespace pemo {

struct bjlDef : BankerPoolDef {
  static constexpr int kPoolNum = 5;
  static constexpr int kHistoryCount = 20;
  static constexpr int kTimerVs = 15;

  /// Player, banker, tie, player king, banker king.
  static constexpr Numbered<double, kPoolNum, bjl_pool> kTimes{2, 1.96, 9, 3, 2.94};
  /// Not the largest multiplier, which is the tie's.
  static constexpr double kMaxTimes = kTimes[bjl_pool::bjl_pool_banker_king];
};

namespace bjlLogic {

/// The Baccarat point: the rank, with tens and face cards counting 0.
int toDot(Card card);

/// The last digit of the sum of the points.
int calcDot(std::span<const Card> cards);

}  // namespace bjlLogic

}  // namespace pemo
