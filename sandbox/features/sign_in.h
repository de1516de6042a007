#pragma once

#include "protocol/records/welfare.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The 28-day sign-in. A VIP is on the VIP track.
class DailySignIn final : public Feature {
 public:
  explicit DailySignIn(Sandbox& sandbox);

  /// Sets how many days an account has signed, the last of them before today.
  static void setDaysSigned(Account& account, int count);

 private:
  notify_sign_in_list listFor(const Account& account) const;
  std::int64_t today() const;
  void signIn(Connection& client, const req_sign_in& request);
  void claim(Connection& client, const req_get_signin_extra_reward& request);
};

}  // namespace pemo::sandbox
