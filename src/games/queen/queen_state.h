#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "protocol/records/queen.h"
#include "rules/queen/queen_config.h"

namespace pemo::queen {

/// What one visit to the slot knows. Bet positions count from 1, as the server counts them.
struct QueenState {
  /// The nearest position that the bet list has; 1 when it is empty.
  int clampBet(int position) const {
    return std::max(1, std::min(position, static_cast<int>(betList.size())));
  }
  std::int64_t betAt(int position) const {
    return betList.empty() ? 0 : betList[clampBet(position) - 1];
  }
  std::int64_t lineBet() const { return betAt(betIndex); }
  std::int64_t totalBet() const { return lineBet() * kLines; }
  bool canPay() const { return !betList.empty() && myMoney >= totalBet(); }
  /// What the spin on show has won so far.
  std::int64_t spinWin() const { return isFree ? curFreeWin : winMoneyToltal; }
  const Ladder& ladder() const { return isFree ? option.freeWinTime : QueenConfig::winTime; }

  std::vector<std::int64_t> betList;
  int betIndex = 1;
  /// The balance that stakes are tested against. The text on screen catches up with it later.
  std::int64_t myMoney = 0;

  bool isAuto = false;
  bool isSpeedUp = false;
  bool rollStopTag = false;  ///< The stop button was pressed in this spin.
  bool isWaitResult = false;
  notify_queen_spin_result result;
  /// The paid spin's win, together with that of the free game which it has started.
  std::int64_t winMoneyToltal = 0;
  /// The part of it that the balance holds already: a balance from the server counts every win.
  std::int64_t winInBalance = 0;

  bool isFree = false;
  FreeOption option = QueenConfig::freeOptions.front();
  int freeCount = 0;
  std::int64_t curFreeWin = 0;
  std::int64_t freeTotalMoney = 0;
};

}  // namespace pemo::queen
