#pragma once

#include "protocol/records/account.h"
#include "protocol/records/login.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// Accounts, tokens and the role login.
class Login final : public Feature {
 public:
  explicit Login(Sandbox& sandbox);

 private:
  void addGuest(Connection& client, const req_add_guest& request);
  void login(Connection& client, const req_login& request);
  void loginRole(Connection& client, const req_role_login_with_ip& request);
};

}  // namespace pemo::sandbox
