#pragma once

#include "protocol/records/rank.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The wealth and bet rankings.
class Rankings final : public Feature {
 public:
  /// The bet ranking's periods, as `req_rank_bet` numbers them.
  static constexpr int kCurrentPeriod = 1;
  static constexpr int kPreviousPeriod = 0;

  explicit Rankings(Sandbox& sandbox);

  /// The wealth ranking as a player gets it: the richest first, with the slips of the server's
  /// own list (an entry twice, an entry without a role) that the client has to drop.
  notify_rank_list wealthRanking();
  /// A period of the bet ranking as the server sends it: the last place first.
  notify_rank_bet betRanking(const Account& player, int period) const;

 private:
  void claim(Connection& client, const req_rank_getreward& request);
};

}  // namespace pemo::sandbox
