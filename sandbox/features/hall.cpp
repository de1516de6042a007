#include "sandbox/features/hall.h"

#include "protocol/records/blind_box.h"
#include "protocol/records/christmas.h"
#include "protocol/records/crowd_funding.h"
#include "protocol/records/fortune_tree.h"
#include "protocol/records/mail.h"
#include "protocol/records/prize_wheel.h"
#include "protocol/records/rank.h"
#include "protocol/records/red_packet.h"
#include "protocol/records/task.h"
#include "sandbox/features/rooms.h"

namespace pemo::sandbox {
namespace {

constexpr double kBroadcastInterval = 40;
constexpr int kBigWinCode = 901;
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr const char* kWinners[] = {"清风明月", "好运连连", "金玉满堂", "一路长虹", "海阔天空"};
constexpr const char* kGames[] = {"怒海女王", "秘境寻宝"};

notify_day_task freshTasks(const Tables& tables) {
  notify_day_task tasks;
  for (const auto& [id, row] : tables.day_task_tplt) tasks.task.push_back({.task_id = id});
  return tasks;
}

notify_rank_list wealthRanking(Accounts& accounts) {
  notify_rank_list ranking;
  auto& list = ranking.rich_list;
  for (const Account& account : accounts.all()) {
    const notify_roleinfo_msg& role = account.role;
    list.push_back({.role_id = role.id,
                    .head_icon = role.head_photo,
                    .nickname = role.nickname,
                    .money = role.money});
  }
  std::ranges::sort(list, std::greater(), &rank_item::money);
  for (int rank = 0; rank_item & item : list) item.rank = ++rank;
  return ranking;
}

}  // namespace

Hall::Hall(Sandbox& sandbox)
    : Feature(sandbox),
      config{.code = common_result::common_success,
             .share_url = sandbox.web.url("/share"),
             .show_rank = 1} {
  answerConfiguration();
  answerActivities();
  Server& server = sandbox.server;
  server.answer<req_day_task>(freshTasks(sandbox.tables));
  server.answer<req_weixin_daily_give_info>(notify_weixin_daily_give_info{});
  server.on<req_rank_list>([&sandbox](Connection& client, const auto&) {
    client.send(wealthRanking(sandbox.accounts));
  });
}

void Hall::answerConfiguration() {
  const auto playerOf = [this](Connection& client, const auto& request) -> Account& {
    sandbox_.checkPair(request.aaa, request.bbb);
    require(request.role_id == client.player().role.id, "{} is another role", request.role_id);
    return client.player();
  };
  Server& server = sandbox_.server;
  server.on<req_get_config>([this, playerOf](Connection& client, const auto& request) {
    playerOf(client, request);
    client.send(config);
  });
  server.on<set_channel>([playerOf](Connection& client, const auto& request) {
    playerOf(client, request).saved.set("channel", request.channel_id);
  });
  server.on<set_newguidestate>([playerOf](Connection& client, const auto& request) {
    playerOf(client, request).saved.set("newguidestate", 1);
  });
}

void Hall::answerActivities() {
  Server& server = sandbox_.server;
  server.answer<req_christmas_info>(notify_christmas_info{.start_time = sandbox_.date(14 * kDay),
                                                          .end_time = sandbox_.date(7 * kDay)});
  server.answer<req_zhuanpan_info>(notify_zhuanpan_info2{});
  server.answer<req_crowd_funding_activity_state>(notify_crowd_funding_activity_state{});
  server.answer<req_manghe_info>(notify_manghe_info{});
  server.answer<req_dragon_fortune_info>(notify_dragon_fortune_info{});
  server.answer<req_dragon_fortune_claim_info>(notify_dragon_fortune_claim_info{});
  server.answer<req_whether_can_open_red_packet>(notify_whether_can_open_red_packet{});
}

void Hall::openEveryActivity() {
  config.show_queen_come = 1;
  Server& server = sandbox_.server;
  server.answer<req_christmas_info>(
      notify_christmas_info{.start_time = sandbox_.date(kDay), .end_time = sandbox_.date(-kDay)});
  server.answer<req_zhuanpan_info>(notify_zhuanpan_info2{.is_open = 1});
  server.answer<req_crowd_funding_activity_state>(
      notify_crowd_funding_activity_state{.is_open = 1});
  server.answer<req_manghe_info>(notify_manghe_info{.is_open = 1});
  server.answer<req_dragon_fortune_info>(notify_dragon_fortune_info{.is_open = 1});
}

void Hall::onRoleLogin(Connection& client, bool) {
  nextBroadcast_[client.player().role.id] = sandbox_.clock.elapsed() + kBroadcastInterval;
  client.send(notify_email_list{.emails = {{.email_id = "1",
                                            .addressor = "系统",
                                            .title = "欢迎来到Pemo电玩",
                                            .content = "每日签到即可领取金币，祝您游戏愉快！",
                                            .recv_time = sandbox_.date(),
                                            .end_time = sandbox_.date(-7 * kDay)}},
                                .email_readed = {"1"}});
}

void Hall::tick() {
  const double now = sandbox_.clock.elapsed();
  for (auto& [id, due] : nextBroadcast_) {
    if (now < due) continue;
    due = now + kBroadcastInterval;
    const Account& player = *sandbox_.accounts.byId(id);
    Connection* client = sandbox_.server.connectionOf(player);
    if (client && !sandbox_.feature<Rooms>().roomOf(player)) client->send(bigWin());
  }
}

notify_sys_msg Hall::bigWin() {
  RandomSource& random = sandbox_.random;
  return {.code = kBigWinCode,
          .Params = {random.pick(kWinners), random.pick(kGames),
                     std::to_string(random.between(500, 9000) * 1000)},
          .priority = 2};
}

}  // namespace pemo::sandbox
