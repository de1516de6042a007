#pragma once

#include "protocol/records/account.h"
#include "protocol/records/login.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// Accounts, tokens and the role login.
class Login final : public Feature {
 public:
  explicit Login(Sandbox& sandbox);

  /// The account that invited this one, named by the inviter's id at registration or by the share
  /// link that brought its first role login; null if none did.
  Account* inviterOf(const Account& account);

  /// An account that has been tried with this many wrong passwords wants an SMS check.
  static constexpr int kWrongPasswordsBeforeCheck = 3;

  /// What a player who has recharged is told to connect to.
  std::vector<std::string> dedicatedAddresses{"127.0.0.1"};

 private:
  nodify_create_v2 create(const req_create_v2& request);
  Account* accountOf(const req_login& request);
  void handleSms();
  void sendAddresses(Connection& client, const req_load_ip& request);
  void addGuest(Connection& client, const req_add_guest& request);
  void login(Connection& client, const req_login& request);
  void loginRole(Connection& client, const req_role_login_with_ip& request);
  /// Keeps the inviter of a new account, when `inviterId` names another one.
  void noteInviter(Account& account, std::int64_t inviterId);
};

}  // namespace pemo::sandbox
