/*
 * Runs a 28-day sign-in calendar with a normal and a VIP track. The state lives in the account's
 * saved values: the days signed, the date of the last sign-in and whether the day-15 extra was
 * claimed. listFor turns them into the list that the client sees, and signIn and claim judge
 * requests by that same list. Claiming the day-28 extra starts the calendar again.
 */
#include "sandbox/features/sign_in.h"

#include "base/time_ex.h"
#include "sandbox/features/rooms.h"
#include "sandbox/vip_time.h"

namespace pemo::sandbox {
namespace {

constexpr int kDays = 28;
// Sent as both bet counts in the list; signIn does not test it.
constexpr int kBetsWanted = 200;
constexpr std::array kExtraDays{15, kDays};
constexpr std::array<std::array<int, 2>, 2> kExtras{
    {{50'000, 150'000}, {150'000, 500'000}}};  // By track.

// Refusals.
constexpr int kVipOnNormal = 1;
constexpr int kNormalOnVip = 2;
constexpr int kSignedToday = 3;
constexpr int kInformal = 4;
constexpr int kLastExtraUnclaimed = 6;
constexpr int kAgent = 7;

std::vector<sign_in_cfg> ladder(int base) {
  std::vector<sign_in_cfg> days;
  for (int day = 1; day <= kDays; ++day) {
    // Rounds up to the week: days 1 to 7 give 1 and day 8 gives 2. With a base of 2000, day 7 pays
    // 6000, day 8 pays 4000 and day 28 pays 24000.
    const int week = (day + 6) / 7;
    days.push_back({day, base * week * (day % 7 == 0 ? 3 : 1)});
  }
  return days;
}

// Gives 0 when the sign-in may go ahead, else the first refusal that applies. Turning away a full
// calendar also keeps signIn's index within the 28 days.
int refusalOf(const Account& player, const notify_sign_in_list& list, int track) {
  if (player.role.agent_level != 0) return kAgent;
  if (list.sign_type < 0) return kInformal;
  if (track != list.sign_type) return list.sign_type == 1 ? kVipOnNormal : kNormalOnVip;
  if (list.is_sign_in != 0) return kSignedToday;
  return list.count == kDays ? kLastExtraUnclaimed : 0;
}

}  // namespace

DailySignIn::DailySignIn(Sandbox& sandbox) : Feature(sandbox) {
  // Set only when nothing is saved yet, so progress made earlier is kept.
  if (Account& ready = sandbox.accounts.ready(); !ready.saved.find("signedDays"))
    setDaysSigned(ready, 9);
  sandbox.server.on<req_sign_in_config>(
      [this](Connection& client, const auto&) { client.send(listFor(client.player())); });
  sandbox.server.on(this, &DailySignIn::signIn);
  sandbox.server.on(this, &DailySignIn::claim);
}

// The count should be 0 to kDays, as signIn uses it as an index. Clearing the date lets the
// account sign in today.
void DailySignIn::setDaysSigned(Account& account, int count) {
  account.saved.set("signedDays", count).set("signedOn", 0);
}

std::int64_t DailySignIn::today() const {
  // Dropping the time of day gives every moment of a date the same value, so listFor can test for
  // equality.
  const DateTime now = Time::toDate(sandbox_.clock.now());
  return Time::toSec({now.year, now.month, now.day});
}

notify_sign_in_list DailySignIn::listFor(const Account& account) const {
  const int count = account.saved.get("signedDays", 0);
  // The track is -1 without a mobile, else 0 or 1 for VIP. An extra's state is -1 before its day,
  // 0 when due and 1 when claimed; the last one never shows 1, because claiming it resets the
  // count.
  return {
      .sign_in_cfgs_0 = ladder(2000),
      .sign_in_cfgs_1 = ladder(6000),
      .sign_type = account.role.mobile.empty() ? -1 : VipTime::isVip(account, sandbox_.clock),
      .count = count,
      .is_sign_in = account.saved.get("signedOn", std::int64_t{0}) == today(),
      .is_15day_sign_in = count < kExtraDays[0] ? -1 : account.saved.get("claimedMidway", false),
      .is_28day_sign_in = count < kExtraDays[1] ? -1 : 0,
      .extra_15day_reward_0 = kExtras[0][0],
      .extra_28day_reward_0 = kExtras[0][1],
      .extra_15day_reward_1 = kExtras[1][0],
      .extra_28day_reward_1 = kExtras[1][1],
      .bet_count = kBetsWanted,
      .total_bet_count = kBetsWanted,
  };
}

void DailySignIn::signIn(Connection& client, const req_sign_in& request) {
  Account& player = client.player();
  const notify_sign_in_list list = listFor(player);
  const int refusal = refusalOf(player, list, request.sign_type);
  if (refusal != 0) {
    sandbox_.refused(player, fmt::format("a sign-in on track {}", request.sign_type),
                     fmt::format("its refusal is {}", refusal));
    return client.send(notify_sign_in{refusal, list.count});
  }
  // The count of days signed is also the index of the next day: after 9 days, index 9 is day 10.
  const int reward =
      (list.sign_type == 1 ? list.sign_in_cfgs_1 : list.sign_in_cfgs_0)[list.count].reward;
  if (!sandbox_.feature<Rooms>().pay(player, reward, "a day's sign-in reward"))
    return client.send(notify_sign_in{kSignedToday, list.count});
  // Saved only once the coins are paid, so a failed payment does not use up the day.
  player.saved.set("signedDays", list.count + 1).set("signedOn", today());
  client.send(notify_sign_in{.count = list.count + 1});
}

void DailySignIn::claim(Connection& client, const req_get_signin_extra_reward& request) {
  Account& player = client.player();
  const notify_sign_in_list list = listFor(player);
  const bool last = request.type == 1;
  // The track is an index here, so -1 must be kept out; due is then false as well.
  const int coins = list.sign_type < 0 ? 0 : kExtras[list.sign_type][last];
  const bool due =
      list.sign_type >= 0 && (last ? list.is_28day_sign_in : list.is_15day_sign_in) == 0;
  if (!due) sandbox_.refused(player, "a sign-in's extra reward", "it is not due");
  if (!due || !sandbox_.feature<Rooms>().pay(player, coins, "a sign-in's extra reward")) {
    return client.send(notify_get_signin_extra_reward{.result = 1});
  }
  // The midway claim sets the mark, and the last one clears it for the new round. The sign-in date
  // stays, so day 1 cannot be signed on the same date as day 28.
  player.saved.set("claimedMidway", !last);
  if (last) player.saved.set("signedDays", 0);
  client.send(notify_get_signin_extra_reward{.money = static_cast<std::uint64_t>(coins),
                                             .go_to_next_round = last});
}

}  // namespace pemo::sandbox
