#pragma once

#include <map>
#include <vector>

#include "protocol/records/bag.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The bag and its challenge cards, and the daily invite help that gives one.
class Bag final : public Feature {
 public:
  /// What tests may change at any time.
  struct Script {
    int invited = 0;  ///< As `notify_queen_come_info` tells it.
    bool refusesUse = false;
  };

  explicit Bag(Sandbox& sandbox);

  /// The player's items; a new player starts with a card for each slot.
  std::vector<bag_item>& itemsOf(const Account& player);
  /// Puts a card into the bag and tells the player, if connected.
  void giveCard(const Account& player, int gameId, int amount);

  Script script;

 private:
  void use(Connection& client, const req_use_item& request);

  std::map<std::uint64_t, std::vector<bag_item>> bags_;  ///< By role id.
  int nextId_ = 1;
};

}  // namespace pemo::sandbox
