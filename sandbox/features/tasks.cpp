/*
 * Serves the daily tasks, the daily give-away, phone binding and suggestions, through handlers
 * that the constructor registers in three groups. The counts of a day live in the account's saved
 * data under "today", stamped with their day. A handler takes a copy of them through `todayOf`,
 * has `Rooms` pay, and only then writes the changed copy back. Binding takes two requests: the
 * first remembers the number and has `Sms` send a code, the second redeems that code and sets the
 * number on the role.
 */
#include "sandbox/features/tasks.h"

#include "base/string_ex.h"
#include "base/time_ex.h"
#include "protocol/records/account.h"
#include "protocol/records/hall.h"
#include "protocol/records/task.h"
#include "sandbox/features/rooms.h"
#include "sandbox/features/sms.h"

namespace pemo::sandbox {
namespace {

// Never counts as done, and the reward handler turns it down by its id as well.
constexpr int kShareTask = 1;
constexpr int kReliefTask = 2;
constexpr int kBindTask = 999;
// Relief is due strictly below this: a wealth of 999 qualifies, 1000 does not.
constexpr std::int64_t kReliefLimit = 1000;
constexpr int kGivesADay = 3;
constexpr std::int64_t kGiveLimit = 5000;
constexpr int kGive = 8888;
// Answers a spent count, too much wealth and a failed payment alike.
constexpr int kRefused = 2;

// Banked coins count too, so moving coins into the bank does not make a player look poor.
std::int64_t wealthOf(const Account& account) {
  return account.role.money + static_cast<std::int64_t>(account.role.bank_money);
}

// Task 2 gives "task2". The same key is used in the day's counts and, for the binding task,
// directly in the saved data.
std::string takenKey(int task) { return fmt::format("task{}", task); }

}  // namespace

Tasks::Tasks(Sandbox& sandbox) : Feature(sandbox) {
  handleTasks();
  handlePhones();
  handleSuggestions();
}

// Drops the time of day, so every moment of one date gives the same number and it can serve as a
// day stamp.
std::int64_t Tasks::today() const {
  const DateTime now = Time::toDate(sandbox_.clock.now());
  return Time::toSec({now.year, now.month, now.day});
}

// Returns a copy: a change to it is lost unless the caller stores it under "today" again. Counts
// of another day are not deleted here; a fresh object with today's stamp is returned instead, and
// storing that replaces them.
Json Tasks::todayOf(const Account& account) const {
  const Json* saved = account.saved.find("today");
  if (saved && saved->get("day", std::int64_t{0}) == today()) return *saved;
  return Json{Json::Object{}}.set("day", today());
}

void Tasks::handleTasks() {
  Server& server = sandbox_.server;
  // How often a task has been done, to be compared with the row's `times`. It is 0 or 1 and
  // follows from the account's present state, so relief stops being done once the player's wealth
  // reaches the limit.
  const auto doneOf = [](const Account& player, int task) {
    if (task == kBindTask) return player.role.mobile.empty() ? 0 : 1;
    if (task == kReliefTask) return wealthOf(player) < kReliefLimit ? 1 : 0;
    return 0;
  };
  server.on<req_day_task>([this, doneOf](Connection& client, const auto&) {
    const Account& player = client.player();
    const Json today = todayOf(player);
    notify_day_task tasks;
    for (const auto& [id, row] : sandbox_.tables.day_task_tplt) {
      // Binding is done once for good; the others every day.
      const Json& taken = id == kBindTask ? player.saved : today;
      tasks.task.push_back({id, doneOf(player, id), taken.get(takenKey(id), 0)});
    }
    client.send(tasks);
  });
  server.on<req_get_reward>([this, doneOf](Connection& client, const req_get_reward& request) {
    Account& player = client.player();
    const auto row = sandbox_.tables.day_task_tplt.find(request.id);
    Json today = todayOf(player);
    const Json& taken = request.id == kBindTask ? player.saved : today;
    // The lookup has to be tested first, since the later conditions read the row. For the relief
    // task with `times` 1, a player with 800 coins gives 1 >= 1 and is due as long as "task2" is
    // still 0 today.
    const bool due = row != sandbox_.tables.day_task_tplt.end() && request.id != kShareTask &&
                     doneOf(player, request.id) >= row->second.times &&
                     taken.get(takenKey(request.id), 0) == 0;
    std::int64_t coins = 0;
    if (due) {
      for (const AwardRow& award : row->second.task_award) coins += award.amount;
    }
    if (!due) sandbox_.refused(player, fmt::format("task {}", request.id), "it is not due");
    // `pay` runs only for a due task. A refusal and a failed payment both answer with id 0.
    if (!due || !sandbox_.feature<Rooms>().pay(player, coins, "a daily task's reward"))
      return client.send(notify_get_reward{.id = 0});
    // Marked as taken only after the payment, so a failed one leaves the reward open. The binding
    // mark goes outside "today", where the change of day cannot clear it.
    if (request.id == kBindTask) {
      player.saved.set(takenKey(request.id), 1);
    } else {
      player.saved.set("today", today.set(takenKey(request.id), 1));
    }
    client.send(notify_get_reward{request.id});
  });

  server.on<req_weixin_daily_give_info>([this](Connection& client, const auto&) {
    client.send(notify_weixin_daily_give_info{todayOf(client.player()).get("gives", 0)});
  });
  server.on<req_weixin_daily_give>([this](Connection& client, const auto&) {
    Account& player = client.player();
    Json today = todayOf(player);
    const int gives = today.get("gives", 0);
    // This block only reports the reason. The answer is sent below, where a failed payment joins
    // the same refusal.
    if (gives >= kGivesADay || wealthOf(player) >= kGiveLimit) {
      sandbox_.refused(player, "the daily give-away",
                       gives >= kGivesADay ? "the day's gives are used up"
                                           : "the coins carried and banked reach its limit");
    }
    // With a limit of 3, counts of 0, 1 and 2 pass and 3 is refused. The tests stand before `pay`
    // so that no coins move for a player who is over a limit.
    if (gives >= kGivesADay || wealthOf(player) >= kGiveLimit ||
        !sandbox_.feature<Rooms>().pay(player, kGive, "the daily give-away"))
      return client.send(notify_weixin_daily_give{kRefused});
    // Counted after the payment, so a failed one does not use up a give.
    player.saved.set("today", today.set("gives", gives + 1));
    client.send(notify_weixin_daily_give{1});
  });
}

void Tasks::handlePhones() {
  constexpr auto kSuccess = common_result::common_success;
  Server& server = sandbox_.server;
  server.on<req_set_mobile_apply>([this](Connection& client, const req_set_mobile_apply& request) {
    if (!StringEx::allIs(request.mobile, StringEx::isDigit)) {
      sandbox_.refused(client.player(), "a phone number", "it holds more than digits");
      return client.send(notify_set_mobile_apply_result{common_result::common_failed});
    }
    // One number per role: applying again replaces it, and only the latest number can then be
    // bound.
    applied_[client.player().role.id] = request.mobile;
    sandbox_.feature<Sms>().sendCode(request.mobile);
    client.send(notify_set_mobile_apply_result{kSuccess});
  });
  server.on<req_set_mobile>([this](Connection& client, const req_set_mobile& request) {
    Account& player = client.player();
    const auto applied = applied_.find(player.role.id);
    // A wrong code keeps the application, so the player can try again without asking for a new
    // SMS.
    if (applied == applied_.end() ||
        !sandbox_.feature<Sms>().redeem(applied->second, request.verify_code)) {
      sandbox_.refused(player, "a phone binding", "the SMS code is wrong or was never asked for");
      return client.send(notify_set_mobile_result{common_result::common_failed});
    }
    // Copied before the erase, which destroys the string that `applied` points to.
    const std::string mobile = applied->second;
    applied_.erase(applied);
    // Leaves out the player's own account, so binding the number it already has is not a conflict.
    const auto holds = [&](const Account& other) {
      return &other != &player && other.role.mobile == mobile;
    };
    // The code is already spent and the application erased here, so a player refused at this point
    // has to apply again.
    if (std::ranges::any_of(sandbox_.accounts.all(), holds)) {
      sandbox_.refused(player, fmt::format("the phone number {}", mobile),
                       "another account has bound it");
      return client.send(notify_set_mobile_result{common_result::common_error});
    }
    player.role.mobile = mobile;
    client.sendRoleInfo();
    client.send(notify_set_mobile_result{kSuccess});
  });
}

void Tasks::handleSuggestions() {
  // Copies the saved list, or starts an empty one, appends the text and stores the whole list
  // back. Appending at the end is what keeps the oldest first.
  const auto keep = [](Account& player, std::string text) {
    Json kept =
        player.saved.find("suggestions") ? *player.saved.find("suggestions") : Json{Json::Array{}};
    kept.push(std::move(text));
    player.saved.set("suggestions", std::move(kept));
  };
  Server& server = sandbox_.server;
  server.on<req_submit_suggest>([this, keep](Connection& client, const auto& request) {
    sandbox_.checkPair(request.aaa, request.bbb);
    require(request.role_id == client.player().role.id, "{} is another role", request.role_id);
    // Trimming serves this test only: text of nothing but blanks is refused, other text is kept as
    // it was sent.
    if (StringEx::trim(request.content).empty()) {
      sandbox_.refused(client.player(), "a suggestion", "it is empty");
      return client.send(
          nodify_submit_suggest{common_result::common_failed, "请填写您的建议后再提交"});
    }
    keep(client.player(), request.content);
    client.send(
        nodify_submit_suggest{common_result::common_success, "提交成功，感谢您的宝贵建议！"});
  });
  server.on<req_suggest>([keep](Connection& client, const req_suggest& request) {
    keep(client.player(), request.suggest);
    client.send(notify_suggest{1});
  });
}

// An account without saved suggestions gives an empty list.
std::vector<std::string> Tasks::suggestionsOf(const Account& account) {
  std::vector<std::string> texts;
  if (const Json* kept = account.saved.find("suggestions")) {
    for (const Json& text : kept->items()) texts.push_back(text.asString());
  }
  return texts;
}

}  // namespace pemo::sandbox
