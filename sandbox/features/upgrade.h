#pragma once

#include <map>

#include "protocol/records/account.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// Turns a guest into a formal account, named by a phone number.
class Upgrade final : public Feature {
 public:
  static constexpr int kGift = 50'000;

  explicit Upgrade(Sandbox& sandbox);

 private:
  void sendCode(Connection& client, const req_update_account_verify_code& request);
  void upgrade(Connection& client, const req_update_account& request);

  std::map<std::uint64_t, std::string> numbers_;  ///< That got a code, by role.
};

}  // namespace pemo::sandbox
