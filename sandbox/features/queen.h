#pragma once

#include "protocol/records/queen.h"
#include "sandbox/features/queen_dealer.h"
#include "sandbox/features/slot_seats.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The queen slot's server. A free game waits for its player in the room where it was won.
class Queen final : public Feature {
 public:
  /// One player's place in one room.
  struct Seat {
    QueenDealer dealer;
    int betIndex = 1;
    QueenDeal lastDeal;
    /// The last paid spin's win, with that of the free game which it has started.
    std::int64_t roundWin = 0;
  };

  explicit Queen(Sandbox& sandbox);

  Seat& seatOf(const Account& player, int roomType);

 private:
  void tellInfo(Connection& client, const req_queen_info&);
  void choose(Connection& client, const req_queen_free_times& request);
  void spin(Connection& client, const req_queen_spin& request);

  SlotSeats<Seat> seats_;
};

}  // namespace pemo::sandbox
