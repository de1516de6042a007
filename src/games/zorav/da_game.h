#pragma once

#include <cstdint>

#include "games/framework/da_game_base.h"
#include "protocol/records/zorav.h"

namespace pemo::zorav {

/// What the slot knows outside its screens: the bet, the modes and the free game.
class DAGame final : public DAGameBase {
 public:
  using DAGameBase::DAGameBase;

  void onCreate() override;

  void takeInfo(const notify_treasure_zorav_info& info);
  /// False, and nothing is booked, for a result that no spin waits for.
  bool takeResult(const notify_treasure_zorav_spin_result& result);

  // The bet. Its index counts from 1.

  int getBetIndex() const { return betIndex_; }
  int getBetIndexMax() const;
  /// An index out of range is clamped.
  void setBetIndex(int index);
  std::int64_t getCellBetScore() const;
  std::int64_t getSumBetScore() const;
  int getBetLine() const;
  bool isMeetPay() const { return freeMode_ || getSelfMoney() >= getSumBetScore(); }

  // Buying a free game.

  std::int64_t getBuyPrice() const;
  /// Also false for a price that the request could not carry.
  bool isEnoughBuyFree() const;
  bool getCanBuyFree() const { return canBuyFreeGame_; }
  /// Whether the current spin was bought.
  bool isBuyGame() const { return buyFreeGame_; }
  void setBuyGame(bool bought) { buyFreeGame_ = bought; }

  // The free game.

  int getFreeAmount() const { return freeAmount_; }
  bool isFreeMode() const { return freeMode_; }
  void setFreeMode(bool free) { freeMode_ = free; }
  /// The win of its free spins so far, without that of the spin that started it.
  std::int64_t getFreeSumScore() const { return freeSumScore_; }

  // The pace.

  bool isAutoing() const { return auto_; }
  bool isSpeedUp() const { return speedUp_; }
  /// Switches turbo on or off.
  void setSpeedUp();
  /// The least seconds between a request and the stop of the reels. The last turbo switch sets
  /// it for the rest of the run, also past leaving the slot.
  float getRollTime() const;

  // The current spin.

  bool awaitsResult = false;
  bool rollStopTag = false;    ///< The reels have rolled long enough.
  bool manualStopTag = false;  ///< The player has pressed Stop.

 private:
  int betIndex_ = 1;
  bool canBuyFreeGame_ = true;
  bool buyFreeGame_ = false;
  bool freeMode_ = false;
  int freeAmount_ = 0;
  int freeSumCount_ = 0;
  std::int64_t freeSumScore_ = 0;
  bool auto_ = false;
  bool speedUp_ = false;
};

/// The coins that a result says were won, within what can be added up and shown.
std::int64_t winOf(const notify_treasure_zorav_spin_result& result);

}  // namespace pemo::zorav
