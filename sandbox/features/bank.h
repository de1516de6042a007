/*
 * Declares the bank feature and the state of a visit, which carries the password check and a
 * pending transfer from one request to the next.
 */
#pragma once

#include <map>
#include <optional>

#include "protocol/records/bank.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The bank. Its replies carry no balances, so the role info goes out before each of them.
class Bank final : public Feature {
 public:
  explicit Bank(Sandbox& sandbox);

  void onRoleLogin(Connection& client, bool isReconnect) override;

 private:
  struct Application {
    // Not owned. It is kept between two requests, so the account must stay at its address
    // meanwhile.
    Account* receiver;
    std::uint64_t money;
  };

  /// What lasts for one connection.
  struct Visit {
    bool unlocked = false;
    int wrongPasswords = 0;
    std::optional<Application> application;
  };

  // Creates a locked visit if there is none, so the reference is always valid.
  Visit& visitOf(Connection& client) { return visits_[client.player().role.id]; }
  bool isUnlocked(Connection& client);
  void handlePasswords();
  void handleAgents();
  common_result authenticate(Connection& client, std::string_view password);
  // Negative amounts take coins out of the bank.
  bool move(Connection& client, std::int64_t intoBank);
  notify_bank_transfer_apply_result apply(Connection& client,
                                          const req_bank_transfer_apply& request);
  bool confirm(Connection& client);
  void record(Account& from, Account& to, std::uint64_t money, std::int64_t secondsAgo = 0);
  notify_bank_transfer_log logOf(const Account& account, transfer_log_type type) const;

  // By role id. Entries stay after a disconnect and are reset at login.
  std::map<std::uint64_t, Visit> visits_;
};

}  // namespace pemo::sandbox
