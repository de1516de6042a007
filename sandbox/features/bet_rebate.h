#pragma once

#include <optional>
#include <vector>

#include "protocol/records/rebate.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The commission on a player's bets, game by game: today's so far and yesterday's, which can be
/// claimed once a day.
class BetRebate final : public Feature {
 public:
  explicit BetRebate(Sandbox& sandbox);

  /// Yesterday's items of an account, in place of those that the sandbox makes up.
  static void setYesterday(Account& account, const std::vector<rebate_item_bet>& items);
  /// The items of a day; 0 is today, 1 yesterday.
  std::vector<rebate_item_bet> itemsOf(const Account& account, int daysAgo) const;

 private:
  std::int64_t today() const;
  notify_bet_rebate stateOf(const Account& account) const;
  void claim(Connection& client, const req_rebate_getreward&);
};

}  // namespace pemo::sandbox
