#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "protocol/records/fortune_tree.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// A fortune tree for each account: its levels, stock, cards, tasks and ranking.
class FortuneTree final : public Feature {
 public:
  /// One scratch card. It counts down until `opensAt`, in seconds of the sandbox's clock.
  struct Card {
    int state = 1;  ///< 1 ready, 2 counting down, 3 scratched, 4 not available.
    std::int64_t opensAt = 0;
    int prize = 0;  ///< What scratching gives: 50 to 300 water, or 3000 coins and more.
  };

  /// Everything that one player's tree holds.
  struct Tree {
    int level = 1;
    int watered = 19'600;  ///< At the current level.
    int fertilised = 1;
    int water = 1250;  ///< The stock.
    int fertiliser = 1;
    int inviteRewardType = 0;  ///< The kind of the alert that waits, 0 for none.
    std::string inviteName;
    /// A friend who has helped a second time: claiming the first friend's bag then brings a gift
    /// to draw. Empty for none.
    std::string secondHelper;
    std::array<Card, 3> cards;
    std::vector<get_water_record> waterTasks;       ///< By task id, from 1.
    std::vector<get_water_record> fertiliserTasks;  ///< Task 1 the top-up, task 2 the invites.
    int giftsDrawn = 0;
  };

  /// The six steps of the tree, from level 0 up.
  static const std::vector<tree_upgrade_record>& levels();

  explicit FortuneTree(Sandbox& sandbox);

  /// Opens the tree for everybody.
  void openAll();
  /// The player's tree, made on first use.
  Tree& treeOf(const Account& account);
  /// The ranking's rows beside the player's own: 0 for an empty list.
  void setRivals(int count) { rivals_ = count; }

 private:
  notify_dragon_fortune_info infoOf(const Account& account);
  guaguacard_record cardsOf(Tree& tree) const;
  void water(Connection& client, const req_dragon_fortune_fertilize_watering& request);
  void scratch(Connection& client, const req_dragon_fortune_open_guaguacard& request);
  void claimWater(Connection& client, const req_dragon_fortune_get_water& request);
  void claimFertiliser(Connection& client, const req_dragon_fortune_get_fertilizer& request);
  void drawGift(Connection& client, const req_dragon_fortune_invite_friend_get_gift& request);
  void rank(Connection& client, const req_dragon_fortune_watering_competition& request);
  bool hasClaims(Tree& tree) const;
  /// Coins that the page announces as sent to the mail: they wait there, in the player's box, to be
  /// claimed.
  void payByMail(Account& player, std::string_view title, int coins);

  int isOpen_ = 0;
  int rivals_ = 12;
  std::map<std::uint64_t, Tree> trees_;
};

}  // namespace pemo::sandbox
