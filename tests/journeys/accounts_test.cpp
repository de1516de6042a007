/*
 * Checks the accounts that the sandbox server creates and those it loads from its file: the ready
 * account stays a VIP however much time has passed, and each account's sex agrees with its head
 * picture.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/num_ex.h"
#include "sandbox/sandbox.h"
#include "sandbox/vip_time.h"
#include "tests/support/temp_dir.h"

namespace pemo {
namespace {

constexpr std::int64_t kWeek = 7 * 24 * 3600;

/// The sex that a head shows: the heads from 2001 on are women's.
sex sexOfHead(const std::string& head) {
  // A head that is not a number counts as 0 and therefore as a man's.
  return NumEx::parseAmount(head).value_or(0) >= 2001 ? sex::woman : sex::man;
}

TEST(SandboxAccounts, TheReadyAccountIsAVipAndAManHoweverOldTheFile) {
  const TempDir dir;
  const sandbox::Sandbox::Options options{.accountsFile = dir / "accounts.json"};
  const SimulatedClock then;
  {
    // The inner block ends this sandbox before the file is opened again.
    sandbox::Sandbox first(options, then);
    // As an older sandbox left it, without a sex.
    first.accounts.ready().role.sex = sex{0};
    first.accounts.save();
  }
  // Opens the same file at its own date, 3 weeks on and 10 weeks on, so a VIP time stored once
  // would have run out by then unless loading renews it.
  for (const std::int64_t age : {0 * kWeek, 3 * kWeek, 10 * kWeek}) {
    SCOPED_TRACE(age);
    const SimulatedClock later(SimulatedClock::kDefaultStart + age);
    sandbox::Sandbox sandbox(options, later);
    const sandbox::Account& ready = sandbox.accounts.ready();
    EXPECT_TRUE(sandbox::VipTime::isVip(ready, later));
    EXPECT_EQ(ready.role.sex, sex::man);
  }
}

TEST(SandboxAccounts, EveryAccountThatTheSandboxMakesHasTheSexOfItsHead) {
  const SimulatedClock clock;
  sandbox::Sandbox sandbox({}, clock);
  for (int made = 0; made < 10; ++made) {
    sandbox.accounts.create(made % 2 ? sandbox::AccountType::guest : sandbox::AccountType::normal,
                            fmt::format("made{}", made), "secret");
  }
  // Goes through all accounts, those that the sandbox brings along as well as the ten made here.
  for (const sandbox::Account& account : sandbox.accounts.all()) {
    EXPECT_EQ(account.role.sex, sexOfHead(account.role.head_photo)) << account.who();
  }
}

}  // namespace
}  // namespace pemo
