/*
 * Runs two timed events, a prize wheel and a blind box. The open flag and the two winner lists
 * live in memory, while spin counts and box flags are kept in the account's `saved` data. A
 * request is first checked for a refusal, then the prize is drawn; the wheel pays through `Rooms`
 * at once, the box sends a mail through `Mailbox`. New winners go to the front of a list and are
 * pushed through the server, and `tick` adds made-up box winners.
 */
#include "sandbox/features/activities.h"

#include <array>

#include "sandbox/daily_count.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/rooms.h"
#include "sandbox/weighted_draw.h"

namespace pemo::sandbox {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr int kListed = 20;
constexpr double kBoxWinnerInterval = 30;

// Segment n pays entry n - 1, with the weight at the same index in `kWheelWeights`. The weights
// add up to 10,000, of which the largest prize has 10.
constexpr std::array<std::int64_t, 10> kWheelPrizes{38'888,     88'888,    180'000,   580'000,
                                                    1'180'000,  3'880'000, 8'880'000, 18'880'000,
                                                    58'880'000, 88'880'000};
/// The big prizes come seldom.
constexpr std::array kWheelWeights{3000, 2600, 1800, 1200, 800, 360, 160, 50, 20, 10};
constexpr int kFreeSpinsADay = 1;
constexpr int kSpinsADay = 3;  ///< With the spins that invited friends earn.
constexpr int kEarnedSpinsADay = kSpinsADay - kFreeSpinsADay;

// Refusals of a spin.
constexpr int kSpinsUsedUp = -1;
constexpr int kFreeSpinsUsedUp = -2;
constexpr int kEventOver = -3;
constexpr int kAgent = -4;

// Refusals of a box claim.
constexpr int kNoBox = -2;
constexpr int kBoxEventOver = -3;
constexpr int kBoxAgent = -4;
constexpr int kCoinAward = 1;  ///< The award of a mail that holds coins.
constexpr std::array<std::int64_t, 6> kBoxPrizes{8'888, 18'888, 28'888, 58'888, 88'888, 188'888};

constexpr std::array<std::string_view, 12> kPlayers{
    "清风明月", "好运连连", "金玉满堂", "一路长虹", "海阔天空", "lucky_star",
    "大吉大利", "小鱼儿",   "步步高升", "Tiger88",  "财源滚滚", "月下独酌"};

/// How the server hides other players' names: the first character, then stars.
std::string masked(std::string_view name) {
  // Continuation bytes of UTF-8 have the form 10xxxxxx and are taken along, so that a character is
  // never cut: 清风明月 keeps the three bytes of 清, Tiger88 just the T.
  std::size_t first = 1;
  while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0) == 0x80) ++first;
  return std::string(name.substr(0, first)) + "***";
}

/// The wheel's spins of the day, and those that invited friends have earned today.
constexpr DailyCount kSpins{"wheelSpins", "wheelSpinsOn"};
constexpr DailyCount kEarnedSpins{"wheelEarned", "wheelEarnedOn"};

}  // namespace

Activities::Activities(Sandbox& sandbox) : Feature(sandbox) {
  Server& server = sandbox.server;
  server.on<req_zhuanpan_info>(
      [this](Connection& client, const auto&) { client.send(wheelInfo()); });
  server.on(this, &Activities::spin);
  server.on<req_manghe_info>(
      [this](Connection& client, const auto&) { client.send(boxInfo(client.player())); });
  server.on(this, &Activities::claimBox);

  // The lists start with ten made-up winners, ten minutes apart, the newest first. The wheel's run
  // through segments 10 down to 4 and begin again at 10 with the eighth.
  for (int i = 0; i < 10; ++i) {
    const stime when = sandbox.date(600 * (i + 1));
    wheelWinners_.push_back(
        {masked(kPlayers[i]), static_cast<std::uint64_t>(wheelPrize(10 - i % 7)), when});
    // The box's page hides the names itself.
    boxWinners_.push_back({std::string(kPlayers[i]),
                           static_cast<std::uint64_t>(kBoxPrizes[i % kBoxPrizes.size()]), when});
  }
}

// `at` throws for an item outside 1 to 10.
std::int64_t Activities::wheelPrize(int item) { return kWheelPrizes.at(item - 1); }

void Activities::openAll() { open_ = true; }

stime Activities::start() const { return sandbox_.date(3 * kDay); }
// `date` takes seconds before now, so a negative number lies ahead.
stime Activities::end() const { return sandbox_.date(-4 * kDay); }

notify_zhuanpan_info2 Activities::wheelInfo() const {
  return {.is_open = open_,
          .result = open_,
          .start_time = start(),
          .end_time = end(),
          .record_list = {wheelWinners_.begin(), wheelWinners_.end()}};
}

void Activities::spin(Connection& client, const req_zhuanpan_start&) {
  Account& player = client.player();
  const int spun = kSpins.of(player, sandbox_.clock);
  const int earned = kEarnedSpins.of(player, sandbox_.clock);
  // The first refusal that applies wins. With one spin made and none earned, 1 >= 1 + 0 gives
  // `kFreeSpinsUsedUp`; an earned spin lifts that, but after three spins the day's limit holds
  // whatever was earned.
  const auto [refusal, why] = [&]() -> std::pair<int, std::string_view> {
    if (!open_) return {kEventOver, "the event is not open"};
    if (player.role.agent_level != 0) return {kAgent, "agents do not spin"};
    if (spun >= kSpinsADay) return {kSpinsUsedUp, "the day's spins are used up"};
    if (spun >= kFreeSpinsADay + earned) return {kFreeSpinsUsedUp, "no spin is left today"};
    return {0, ""};
  }();
  if (refusal != 0) {
    sandbox_.refused(player, "a spin of the wheel", why);
    return client.send(notify_zhuanpan_reward{.result = refusal});
  }

  const int item = drawWeighted(sandbox_.random, kWheelWeights) + 1;
  // Paid before the spin is counted, so a payment that fails costs the player no spin.
  if (!sandbox_.feature<Rooms>().pay(player, wheelPrize(item), "the wheel's prize")) {
    return client.send(notify_zhuanpan_reward{.result = kEventOver});
  }
  kSpins.raise(player, sandbox_.clock);
  client.send(notify_zhuanpan_reward{.result = 1, .item = {.item_id = item, .item_num = 1}});

  const zhuanpan_record record{masked(player.role.nickname),
                               static_cast<std::uint64_t>(wheelPrize(item)), sandbox_.date()};
  wheelWinners_.push_front(record);
  if (wheelWinners_.size() > kListed) wheelWinners_.pop_back();
  sandbox_.server.push(notify_zhuanpan_record{record});
}

// A box given while the event is closed keeps waiting, but shows only once it opens.
notify_manghe_info Activities::boxInfo(const Account& account) const {
  return {.result = 0,
          .start_time = start(),
          .end_time = end(),
          .is_open = open_,
          .has_reward = open_ && account.saved.get("boxWaiting", false),
          .record_list = {boxWinners_.begin(), boxWinners_.end()}};
}

// A flag and not a count: a second box given before the first is opened adds nothing.
void Activities::giveBox(Account& account) {
  account.saved.set("boxWaiting", true);
  if (Connection* client = sandbox_.server.connectionOf(account)) client->send(notify_get_manghe{});
}

void Activities::earnSpin(Account& account) {
  // Earned spins count for the day they were earned on, so unused ones lapse with it.
  if (kEarnedSpins.of(account, sandbox_.clock) >= kEarnedSpinsADay) {
    return sandbox_.refused(account, "a spin earned by an invited friend",
                            "the day's earned spins are at their limit");
  }
  kEarnedSpins.raise(account, sandbox_.clock);
}

void Activities::claimBox(Connection& client, const req_manghe_getreward&) {
  Account& player = client.player();
  const auto [refusal, why] = [&]() -> std::pair<int, std::string_view> {
    if (!open_) return {kBoxEventOver, "the event is not open"};
    if (player.role.agent_level != 0) return {kBoxAgent, "agents open none"};
    if (!player.saved.get("boxWaiting", false)) return {kNoBox, "none waits"};
    return {0, ""};
  }();
  if (refusal != 0) {
    sandbox_.refused(player, "a blind box", why);
    return client.send(notify_manghe_getreward{.result = refusal});
  }

  const std::int64_t prize = sandbox_.random.pick(kBoxPrizes);
  // Cleared before the reply and the mail, so that one box yields one prize. The reply only shows
  // the amount; the mail's attachment carries the coins.
  player.saved.set("boxWaiting", false);
  client.send(notify_manghe_getreward{.result = 0, .get_money = static_cast<std::uint64_t>(prize)});
  // The prize goes to the mail, where the player collects it.
  sandbox_.feature<Mailbox>().deliver(
      player, {.addressor = "惊喜盲盒",
               .title = "盲盒奖励",
               .content = fmt::format("恭喜您在惊喜盲盒活动中开出{}金币，请领取附件。", prize),
               .attachments = {{.award_id = kCoinAward, .award_value = prize}},
               .end_time = sandbox_.date(-7 * kDay)});
  boxWinners_.push_front(
      {player.role.nickname, static_cast<std::uint64_t>(prize), sandbox_.date()});
  if (boxWinners_.size() > kListed) boxWinners_.pop_back();
  sandbox_.server.push(notify_manghe_record{boxWinners_.front()});
}

void Activities::onRoleLogin(Connection& client, bool isReconnect) {
  // Each account finds one box waiting on its first visit while the event runs.
  Account& player = client.player();
  // `boxGiven` stays set after the box is opened, so later logins bring no other. It is not set
  // while the event is closed, so an account that came too early gets its box at a fresh login
  // after the opening.
  if (!open_ || isReconnect || player.saved.get("boxGiven", false)) return;
  player.saved.set("boxGiven", true).set("boxWaiting", true);
}

void Activities::tick() {
  const double now = sandbox_.clock.elapsed();
  if (!open_ || now < nextBoxWinner_) return;
  // Zero means that the timer has not started. The first tick after the opening only sets it: at
  // 100 elapsed seconds the first winner is due at 130, and later ones follow at least 30 seconds
  // apart.
  const bool first = nextBoxWinner_ == 0;
  nextBoxWinner_ = now + kBoxWinnerInterval;
  if (first) return;
  RandomSource& random = sandbox_.random;
  boxWinners_.push_front({std::string(random.pick(kPlayers)),
                          static_cast<std::uint64_t>(random.pick(kBoxPrizes)), sandbox_.date()});
  if (boxWinners_.size() > kListed) boxWinners_.pop_back();
  sandbox_.server.push(notify_manghe_record{boxWinners_.front()});
}

}  // namespace pemo::sandbox
