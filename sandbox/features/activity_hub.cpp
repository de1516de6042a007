/*
 * Serves the task list with its rewards, the page of invited friends, and the red dots. Task
 * counts are fixed in `kTasks`; what changes for an account is the drawn flag of each task, kept
 * in `saved`. A player's login can credit the inviter once with a friend, a week of VIP time and
 * an earned wheel spin, and the invite page reads those entries. `invited` holds the total, while
 * `friends` lists only those whose login was credited.
 */
#include "sandbox/features/activity_hub.h"

#include <array>

#include "protocol/records/task.h"
#include "protocol/records/vip.h"
#include "protocol/records/welfare.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/login.h"
#include "sandbox/features/rooms.h"
#include "sandbox/vip_time.h"

namespace pemo::sandbox {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kWeek = 7 * kDay;
constexpr int kReadyAccountFriends = 3;

// `status` of a task and of a draw.
constexpr int kInProgress = 0;
constexpr int kReady = 1;
constexpr int kDone = 2;
// A draw's reply uses 0 for success, where a task's status uses 0 for in progress.
constexpr int kDrawn = 0;
constexpr int kNotReady = 1;

// `is_time_out`.
constexpr int kNotVip = 1;
constexpr int kExpired = 2;
constexpr int kVip = 0;

struct TaskPlan {
  int id;
  game_type game;
  std::string_view text;
  int done, wanted, reward;
};
/// Their counts as the sandbox pretends the player has played; a ready task becomes done once
/// drawn.
constexpr std::array kTasks{
    TaskPlan{1, game_type::game_type_queen, "在怒海女王中完成30次下注", 30, 30, 5'000},
    TaskPlan{2, game_type::game_type_treasure_zorav, "在秘境寻宝中赢得10局", 3, 10, 8'000},
    TaskPlan{3, game_type::game_type_queen, "在怒海女王中触发1次免费游戏", 1, 1, 20'000},
    TaskPlan{4, game_type::game_type_treasure_zorav, "在秘境寻宝中累计下注10万", 100'000, 100'000,
             12'000},
    TaskPlan{5, game_type::game_type_queen, "在怒海女王中赢得一次大奖", 0, 1, 50'000}};
/// Task 3 was drawn before the player came.
constexpr int kDrawnEarlier = 3;

std::string drawnKey(int task) { return fmt::format("taskDrawn{}", task); }

int statusOf(const Account& account, const TaskPlan& task) {
  // The drawn flag is checked first, since the fixed counts would leave a finished task ready
  // forever. Without a saved flag, task 3 counts as drawn, task 1 with 30 of 30 is ready, and task
  // 2 with 3 of 10 is in progress.
  if (account.saved.get(drawnKey(task.id), task.id == kDrawnEarlier)) return kDone;
  return task.done >= task.wanted ? kReady : kInProgress;
}

}  // namespace

ActivityHub::ActivityHub(Sandbox& sandbox) : Feature(sandbox) {
  Account& ready = sandbox.accounts.ready();
  // Only when no count is saved, or each start would add three more friends.
  if (!ready.saved.find("invited")) invite(ready, kReadyAccountFriends);
  // The ready account's VIP time is renewed at every start, so that it shows every VIP screen
  // however old the accounts file is.
  VipTime::lastAtLeast(ready, sandbox.clock, kReadyAccountFriends * kWeek);
  sandbox.server.on(this, &ActivityHub::listTasks);
  sandbox.server.on(this, &ActivityHub::drawTask);
  sandbox.server.on(this, &ActivityHub::inviteState);
  sandbox.server.on(this, &ActivityHub::redDots);
}

// Each friend is worth a week: three add 3 * 604,800 = 1,814,400 seconds.
void ActivityHub::invite(Account& account, int friends) {
  account.saved.set("invited", account.saved.get("invited", 0) + friends);
  VipTime::extend(account, sandbox_.clock, friends * kWeek);
}

void ActivityHub::onRoleLogin(Connection& client, bool) {
  Account& player = client.player();
  // The flag is set only when an inviter is found, so an account without one is looked up again at
  // its next login.
  if (player.saved.get("countedForInviter", false)) return;
  Account* inviter = sandbox_.feature<Login>().inviterOf(player);
  if (!inviter) return;
  player.saved.set("countedForInviter", true);
  invite(*inviter, 1);
  // A copy is extended and stored back, oldest friend first; the first friend starts an empty
  // list.
  Json friends = inviter->saved.find("friends") ? *inviter->saved.find("friends") : Json::Array{};
  friends.push(Json::Object{{"id", player.role.id}, {"time", sandbox_.clock.now()}});
  inviter->saved.set("friends", std::move(friends));
  sandbox_.feature<Activities>().earnSpin(*inviter);
}

void ActivityHub::listTasks(Connection& client, const req_game_task_list&) {
  notify_game_task_list list;
  for (const TaskPlan& task : kTasks) {
    list.game_task_list.push_back({.task_id = task.id,
                                   .game_type = task.game,
                                   .task_desc = std::string(task.text),
                                   .cur_count = task.done,
                                   .total_count = task.wanted,
                                   .task_reward = task.reward,
                                   .status = statusOf(client.player(), task)});
  }
  client.send(list);
}

void ActivityHub::drawTask(Connection& client, const req_game_task_draw& request) {
  Account& player = client.player();
  const auto* task = std::ranges::find(kTasks, request.task_id, &TaskPlan::id);
  // An unknown id gives `end`, which must not be read: `ready` is then false and stops the `||`
  // below before it reaches the reward.
  const bool ready = task != kTasks.end() && statusOf(player, *task) == kReady;
  if (!ready) sandbox_.refused(player, fmt::format("task {}", request.task_id), "it is not ready");
  if (!ready || !sandbox_.feature<Rooms>().pay(player, task->reward, "a task's reward")) {
    return client.send(notify_game_task_draw{.status = kNotReady, .task_id = request.task_id});
  }
  // Set only after the payment went through, so a failed one leaves the task ready.
  player.saved.set(drawnKey(task->id), true);
  client.send(notify_game_task_draw{.status = kDrawn, .task_id = task->id, .score = task->reward});
}

void ActivityHub::inviteState(Connection& client, const req_invite_time_out2&) {
  const Account& player = client.player();
  const int friends = player.saved.get("invited", 0);
  const std::int64_t until = VipTime::until(player);
  // `date` counts back from now, so an end one day ahead passes -86,400. An end of 0 is reported
  // as no VIP, apart from time that has run out.
  notify_invite_time_out2 reply{.time_out = sandbox_.date(sandbox_.clock.now() - until),
                                .is_time_out = until == 0                               ? kNotVip
                                               : VipTime::isVip(player, sandbox_.clock) ? kVip
                                                                                        : kExpired,
                                .invite_count = friends};
  // The friends who came through the sandbox, the newest first; then made-up ones for the rest.
  const Json* real = player.saved.find("friends");
  for (const Json& entry : real ? real->items() : Json::Array{}) {
    const Account* friendAccount = sandbox_.accounts.byId(entry.at("id").asUint64());
    // Inserting at the front turns the stored order, oldest first, around.
    reply.invite_data.insert(
        reply.invite_data.begin(),
        {.create_time = sandbox_.date(sandbox_.clock.now() - entry.at("time").asInt64()),
         .name = friendAccount ? friendAccount->role.nickname : "",
         .role_id = entry.at("id").asUint64()});
  }
  static constexpr std::array<std::string_view, 5> kFriends{"阿强", "小美", "Lucky", "老王",
                                                            "星辰"};
  // With 4 invited and 1 real friend, 3 are made up. A result of zero or less adds none.
  const int madeUp = friends - static_cast<int>(reply.invite_data.size());
  for (int i = 0; i < madeUp; ++i) {
    // The first dates from a day ago, the second from two days and an hour.
    reply.invite_data.push_back({.create_time = sandbox_.date((i + 1) * kDay + i * 3'600),
                                 .name = std::string(kFriends[i % kFriends.size()]),
                                 .role_id = 100'200 + static_cast<std::uint64_t>(i) * 37});
  }
  client.send(reply);
}

void ActivityHub::redDots(Connection& client, const req_get_red_point&) {
  const Account& player = client.player();
  // By the counts in `kTasks` this holds until both task 1 and task 4 are drawn.
  const bool taskReady = std::ranges::any_of(
      kTasks, [&player](const TaskPlan& task) { return statusOf(player, task) == kReady; });
  // Bet rebate, bet ranking, sign-in (where the tasks are) and relief.
  client.send(notify_get_red_point{{1, 0, taskReady, 1}});
}

}  // namespace pemo::sandbox
