#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/json.h"
#include "protocol/records/role.h"

namespace pemo::sandbox {

/// A password, kept as its salted digest.
class Secret {
 public:
  Secret() = default;
  static Secret of(std::string_view plain);
  static Secret restored(std::string stored) { return Secret(std::move(stored)); }

  bool isSet() const { return !stored_.empty(); }
  bool matches(std::string_view plain) const;
  const std::string& stored() const { return stored_; }

 private:
  explicit Secret(std::string stored) : stored_(std::move(stored)) {}

  std::string stored_;
};

enum class AccountType { normal = 1, guest = 2, messenger = 101 };

struct Account {
  /// Changes the carried coins. False, and no change, if they would not fit the protocol's field.
  [[nodiscard]] bool addMoney(std::int64_t amount);
  /// Its nickname and id, for the console.
  std::string who() const;

  std::string username;
  AccountType type = AccountType::normal;
  Secret password;
  Secret bankPassword;
  notify_roleinfo_msg role;  ///< Its `id` is the user id too.
  Json saved;                ///< What the features keep between runs, each under a key of its own.
  std::string token;         ///< Of the latest login. It lasts as long as the sandbox runs.
};

/// Every account, kept in one JSON file. References stay valid.
class Accounts {
 public:
  // The account that every sandbox comes with.
  static constexpr std::string_view kReadyName = "13800138000";
  static constexpr std::string_view kReadyPassword = "pemo123";
  static constexpr std::string_view kReadyBankPassword = "123456";
  /// An agent's account, with the ready account's password.
  static constexpr std::string_view kAgentName = "13900139000";

  /// Without a file the accounts live in memory only.
  explicit Accounts(std::filesystem::path file);

  Account& create(AccountType type, std::string username, std::string_view password);
  Account* byName(std::string_view username);
  Account* byId(std::uint64_t id);
  Account& ready() { return all_.front(); }
  std::deque<Account>& all() { return all_; }

  /// Writes the file if anything has changed.
  void save();

 private:
  void addFirstAccounts();
  /// Also into an older file, which lacks it.
  void addAgentAccount();

  std::filesystem::path file_;
  std::deque<Account> all_;
  std::string written_;
};

}  // namespace pemo::sandbox
