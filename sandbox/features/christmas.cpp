/*
 * Runs catch games on a timer and pays those who hit. startCatchGame empties the list of hitters
 * and sets the time of the reward, hits are collected by role id, and tick pays them out when that
 * time has come. Until openAll is called the event's dates lie in the past and no game starts by
 * itself.
 */
#include "sandbox/features/christmas.h"

#include "sandbox/features/rooms.h"

namespace pemo::sandbox {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::array kNames{"圣诞老人", "雪花飘飘", "麋鹿", "新年快乐呀",   "铃儿响叮当",
                            "Jingle",   "小糖果",   "暖冬", "平安夜的星星", "福"};

}  // namespace

// The date helper takes an age in seconds, so the event ran from 14 to 7 days ago.
ChristmasYear::ChristmasYear(Sandbox& sandbox)
    : Feature(sandbox),
      dates_{.start_time = sandbox.date(14 * kDay), .end_time = sandbox.date(7 * kDay)} {
  Server& server = sandbox.server;
  server.on<req_christmas_info>([this](Connection& client, const auto&) { client.send(dates_); });
  server.on<req_crowd_funding_activity_state>(
      [this](Connection& client, const auto&) { client.send(lotteryState_); });
  server.on<req_christmas_hit>([this](Connection& client, const auto&) {
    // A set, so several hits in one game earn a single reward.
    hitters_.insert(client.player().role.id);
    client.send(notify_christmas_hit{});
  });
}

void ChristmasYear::openAll() {
  isOpen_ = true;
  // The first game comes a full interval after opening, not at once.
  nextGameAt_ = sandbox_.clock.elapsed() + kGameEvery;
  // A negative age is a time to come: the event began a day ago and ends in a day.
  dates_ = {.start_time = sandbox_.date(kDay), .end_time = sandbox_.date(-kDay)};
  lotteryState_ = {
      .is_open = 1, .start_date = sandbox_.date(kDay), .end_date = sandbox_.date(-7 * kDay)};
}

// Starting again before the reward is due drops the hits so far and puts the reward off.
void ChristmasYear::startCatchGame() {
  hitters_.clear();
  rewardAt_ = sandbox_.clock.elapsed() + kRewardAfter;
  sandbox_.server.push(notify_christmas_countdown{});
}

void ChristmasYear::tick() {
  const double now = sandbox_.clock.elapsed();
  // Must come before the start of a new game: if both are due in one tick, startCatchGame would
  // clear the hitters before they were paid. A game started by hand is rewarded even while the
  // event is closed.
  if (rewardAt_ && now >= *rewardAt_) {
    rewardAt_.reset();
    reward();
  }
  if (isOpen_ && now >= nextGameAt_) {
    // Moved on even when nobody is connected, so that a missed game is skipped and not made up for
    // later.
    nextGameAt_ = now + kGameEvery;
    if (sandbox_.server.connectionCount() > 0) startCatchGame();
  }
}

void ChristmasYear::reward() {
  // Drawn once per game, so the hitters share the same rows; each gets a copy with their own row
  // added.
  const std::vector<christmas_rank_data> rows = ranking();
  for (const std::uint64_t id : std::exchange(hitters_, {})) {
    if (Account* player = sandbox_.accounts.byId(id)) reward(*player, rows);
  }
}

void ChristmasYear::reward(Account& player) { reward(player, ranking()); }

std::vector<christmas_rank_data> ChristmasYear::ranking() {
  RandomSource& random = sandbox_.random;
  std::vector<christmas_rank_data> ranking;
  // 28 random rows and the two below make 30. The player's own row comes on top of that.
  for (int row = 0; row < kRankRows - 2; ++row) {
    ranking.push_back({.name = random.pick(kNames),
                       .role_id = 100'000 + static_cast<std::uint64_t>(random.between(1, 899'999)),
                       .head_icon = std::to_string(random.pick(std::array{1001, 1003, 2002, 2005})),
                       .money = static_cast<std::uint64_t>(random.between(1, 200) * 500)});
  }
  // The server's lists hold an empty row and a repeated one now and then.
  ranking.push_back({.name = "", .role_id = 0, .head_icon = "", .money = 999'999});
  ranking.push_back(ranking.front());
  return ranking;
}

void ChristmasYear::reward(Account& player, std::vector<christmas_rank_data> rows) {
  RandomSource& random = sandbox_.random;
  // A player who has gone since the hit is paid all the same, and sees the coins on coming back.
  Connection* client = sandbox_.server.connectionOf(player);
  const int coins = random.between(2, 40) * 500;
  // One of the first six places, whatever the coins; the rows are not sorted. The list must hold
  // at least five rows.
  rows.insert(rows.begin() + random.between(0, 5), {.name = player.role.nickname,
                                                    .role_id = player.role.id,
                                                    .head_icon = player.role.head_photo,
                                                    .money = static_cast<std::uint64_t>(coins)});
  // pay stands first so that it also runs for a player without a connection.
  if (!sandbox_.feature<Rooms>().pay(player, coins, "a catch game's reward") || !client) return;
  client->send(notify_christmas_reward{.get_money = static_cast<std::uint64_t>(coins),
                                       .rank_data = std::move(rows)});
}

}  // namespace pemo::sandbox
