#pragma once

#include <optional>
#include <set>

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The red packets that come now and then after a reconnect. The bet rebate is `BetRebate`.
class RedPackets final : public Feature {
 public:
  // The server's refusals.
  static constexpr int kSwitchedOff = -1;
  static constexpr int kExpired = -2;
  static constexpr int kOpenedBefore = -3;

  struct Script {
    double chance = 0.5;  ///< That a reconnect brings a packet.
    int least = 888;
    int most = 8888;
    std::optional<int> refusal;  ///< Every opening gets it.
  };

  explicit RedPackets(Sandbox& sandbox);

  /// Gives an account a packet to open.
  void offer(const Account& account) { ready_.insert(account.role.id); }

  Script script;

 private:
  void onRoleLogin(Connection& client, bool isReconnect) override;

  std::set<std::uint64_t> ready_;  ///< By role id, as is the next.
  std::set<std::uint64_t> opened_;
};

}  // namespace pemo::sandbox
