#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "protocol/records/share_lottery.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

class Rooms;

/// The share lottery's rounds in its three rooms. Simulated buyers keep buying, so that every round
/// sells out in a few minutes; a sold-out round is drawn a moment later and the next one opens.
class ShareLottery final : public Feature {
 public:
  static constexpr int kShares = 500;
  static constexpr int kFirstRoom = 341;
  static constexpr int kTiers = 3;

  /// What tests may change at any time.
  struct Script {
    double buyerSeconds = 2;  ///< Between two purchases of the simulated buyers of a room.
    int mostByBuyer = 25;     ///< Shares in one such purchase.
    double drawSeconds = 4;   ///< From the last share sold to the draw.
    bool buyersAway = false;
    /// By room: the share number that its next draw picks.
    std::map<int, int> luckyNumbers;
  };

  explicit ShareLottery(Sandbox& sandbox);

  /// The round on sale in a room, and its shares left.
  int roundOf(int roomTypeId) const { return tier(roomTypeId).number; }
  int sharesLeft(int roomTypeId) const;
  /// The numbers that a player holds in a room's current round.
  std::vector<int> sharesOf(const Account& player, int roomTypeId) const;

  Script script;

 private:
  struct Holder {
    std::uint64_t roleId = 0;
    std::string nickname;
  };
  struct Tier {
    const RoomRow* room = nullptr;
    int number = 0;
    std::vector<std::optional<Holder>> shares;  ///< By share number, from 1.
    std::optional<double> drawAt;
    double nextBuyerAt = 0;
    std::deque<yiyuan_history_item> history;                         ///< Newest first.
    std::map<std::uint64_t, std::deque<self_history_item>> entries;  ///< By role id, newest first.
  };

  void tick() override;
  void buy(Connection& client, const req_yiyuan_buy& request);
  void sendHistory(Connection& client, const req_yiyuan_history& request);
  void sendEntries(Connection& client, const req_yiyuan_self_history& request);

  Tier& tier(int roomTypeId);
  const Tier& tier(int roomTypeId) const;
  Tier* tierOf(const Account& player);
  std::int64_t prizeOf(const Tier& tier) const;
  void openRound(Tier& tier, int number);
  /// Hands out `count` free shares at random; empty when fewer are left.
  std::vector<int> sell(Tier& tier, const Holder& holder, int count);
  void buyAsStranger(Tier& tier);
  void draw(Tier& tier);
  void recordEntry(Tier& tier, std::uint64_t roleId, const std::vector<int>& numbers);
  notify_yiyuan_broadcast_round roundNews(const Tier& tier) const;
  /// To every player in the tier's room.
  template <Record R>
  void tell(const Tier& tier, const R& record);

  Rooms& rooms_;
  std::vector<Tier> tiers_;
};

}  // namespace pemo::sandbox
