#pragma once

#include <algorithm>
#include <cstdint>

#include "base/clock.h"
#include "sandbox/accounts.h"

namespace pemo::sandbox {

/// An account's VIP time, bought with the VIP service or earned by invited friends. While it runs
/// the account is a VIP for every feature that treats VIPs apart, and when it has run out it is
/// not; `isVip` alone decides.
struct VipTime {
  /// Its end in seconds, 0 if the account never had any.
  static std::int64_t until(const Account& account) {
    return account.saved.get("vipUntil", std::int64_t{0});
  }

  static bool isVip(const Account& account, const Clock& clock) {
    return until(account) > clock.now();
  }

  /// Adds to the time that is left, or starts it anew once it has run out. Gives the new end.
  static std::int64_t extend(Account& account, const Clock& clock, std::int64_t seconds) {
    const std::int64_t end = std::max(until(account), clock.now()) + seconds;
    account.saved.set("vipUntil", end);
    return end;
  }

  /// Makes it last at least `seconds` from now.
  static void lastAtLeast(Account& account, const Clock& clock, std::int64_t seconds) {
    account.saved.set("vipUntil", std::max(until(account), clock.now() + seconds));
  }

  /// Lets it run out now, if it runs.
  static void end(Account& account, const Clock& clock) {
    if (isVip(account, clock)) account.saved.set("vipUntil", clock.now());
  }
};

}  // namespace pemo::sandbox
