#pragma once

#include "sandbox/features/slot_seats.h"
#include "sandbox/features/zorav_dealer.h"

namespace pemo::sandbox {

/// The treasure slot's server: it takes the stakes, deals, pays and keeps the free games.
class Zorav final : public Feature {
 public:
  /// What has been played, by everybody.
  struct Ledger {
    int spins = 0;
    std::int64_t staked = 0;
    std::int64_t won = 0;  ///< As paid: less than the results show, where a limit stopped a win.
    notify_treasure_zorav_spin_result last;
  };

  explicit Zorav(Sandbox& sandbox);

  ZoravDealer dealer;
  Ledger ledger;
  bool sellsFreeGames = true;

 private:
  /// A player's standing in one room. It waits there for the player's return.
  struct Seat {
    int betIndex = 1;
    int freeSpins = 0;
    zorav::Multiplier freeMultiplier = zorav::kFreeMultiplier;
    std::int64_t freeTotal = 0;
  };

  void tellInfo(Connection& client, const req_treasure_zorav_info&);
  void spin(Connection& client, const req_treasure_zorav_spin& request);
  void buy(Connection& client, const req_treasure_zorav_buy_spin& request);

  const RoomRow& roomOf(const Connection& client);
  Seat& seatOf(const Connection& client);
  std::int64_t cellBet(const Connection& client);
  void placeBet(const Connection& client, int line, int betIndex);
  void charge(const Connection& client, std::int64_t stake);
  void pay(Connection& client, ZoravDealer::Deal deal);

  Rooms& rooms_;
  SlotSeats<Seat> seats_;
};

}  // namespace pemo::sandbox
