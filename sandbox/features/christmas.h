#pragma once

#include <optional>
#include <set>

#include "protocol/records/christmas.h"
#include "protocol/records/crowd_funding.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The Christmas and New-Year event: its dates, the catch games that it starts now and then, and
/// their rewards. Also the 100%-win lottery's open state.
class ChristmasYear final : public Feature {
 public:
  /// A catch game counts down for 10 s and runs for 61; the reward comes a little after its end.
  static constexpr double kRewardAfter = 75;
  static constexpr double kGameEvery = 10 * 60;
  static constexpr int kRankRows = 30;

  explicit ChristmasYear(Sandbox& sandbox);

  /// Opens every timed activity of this feature; only then do catch games start by themselves.
  void openAll();
  /// Announces a catch game to every client now.
  void startCatchGame();
  /// Rewards the player now as if they had hit in a catch game that has just ended.
  void reward(Account& player);
  /// The players that have hit in the game under way.
  const std::set<std::uint64_t>& hitters() const { return hitters_; }

 private:
  void tick() override;
  void reward();
  std::vector<christmas_rank_data> ranking();
  void reward(Account& player, std::vector<christmas_rank_data> rows);

  bool isOpen_ = false;
  notify_christmas_info dates_;
  notify_crowd_funding_activity_state lotteryState_;
  double nextGameAt_ = kGameEvery;
  std::optional<double> rewardAt_;
  std::set<std::uint64_t> hitters_;
};

}  // namespace pemo::sandbox
