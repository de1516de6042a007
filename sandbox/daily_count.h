#pragma once

#include <cstdint>
#include <string_view>

#include "base/clock.h"
#include "sandbox/accounts.h"

namespace pemo::sandbox {

/// A count kept in an account that starts again with each day of the server's clock: the count
/// under `key`, and under `dayKey` the day it was last raised.
struct DailyCount {
  std::string_view key;
  std::string_view dayKey;

  int of(const Account& account, const Clock& clock) const {
    return account.saved.get(dayKey, std::int64_t{0}) == day(clock) ? account.saved.get(key, 0) : 0;
  }

  void raise(Account& account, const Clock& clock) const {
    const int count = of(account, clock) + 1;
    account.saved.set(key, count).set(dayKey, day(clock));
  }

 private:
  static std::int64_t day(const Clock& clock) {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    return clock.now() / kDay;
  }
};

}  // namespace pemo::sandbox
