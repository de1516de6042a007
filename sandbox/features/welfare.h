#pragma once

#include <map>

#include "protocol/records/red_packet.h"
#include "protocol/records/welfare.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// Relief coins for players who are short of them, and the top-up red packet.
class Welfare final : public Feature {
 public:
  explicit Welfare(Sandbox& sandbox);

  /// Below this a player may draw relief.
  static constexpr std::int64_t kCoinFloor = 10'000;
  static constexpr std::int64_t kReliefCoins = 5'000;
  static constexpr std::int64_t kTopUpPacket = 8'888;

  /// Stands for a top-up: its red packet is announced soon after the account's next login, and
  /// paid once.
  static void grantPacket(Account& account) { account.saved.set("packetWaiting", true); }

  void onRoleLogin(Connection& client, bool isReconnect) override;
  void tick() override;

 private:
  void reliefInfo(Connection& client, const req_help_money_info& request);
  void drawRelief(Connection& client, const req_help_money_draw& request);
  void claimPacket(Connection& client, const req_fllm_reward&);

  std::map<std::uint64_t, double> packetDue_;  ///< By role id: when to announce the packet.
};

}  // namespace pemo::sandbox
