/*
 * Answers the hall's configuration request, saves two client settings and sends made-up big wins
 * to idle players. Requests pass a shared check before they act. A role login starts the player's
 * timer in nextBroadcast_, and tick() sends to those whose time has come.
 */
#include "sandbox/features/hall.h"

#include "sandbox/features/activities.h"
#include "sandbox/features/christmas.h"
#include "sandbox/features/fortune_tree.h"
#include "sandbox/features/rooms.h"

namespace pemo::sandbox {
namespace {

constexpr double kBroadcastInterval = 40;
constexpr int kBigWinCode = 901;
constexpr const char* kWinners[] = {"清风明月", "好运连连", "金玉满堂", "一路长虹", "海阔天空"};
constexpr const char* kGames[] = {"怒海女王", "秘境寻宝"};

}  // namespace

Hall::Hall(Sandbox& sandbox)
    : Feature(sandbox),
      config{.code = common_result::common_success,
             .share_url = sandbox.web.url("/share"),
             .show_rank = 1} {
  answerConfiguration();
}

void Hall::answerConfiguration() {
  // Both the signed pair and the role id must fit the connection before a handler goes on. The
  // handlers capture this lambda by copy because it is a local that ends with the method.
  const auto playerOf = [this](Connection& client, const auto& request) -> Account& {
    sandbox_.checkPair(request.aaa, request.bbb);
    require(request.role_id == client.player().role.id, "{} is another role", request.role_id);
    return client.player();
  };
  Server& server = sandbox_.server;
  server.on<req_get_config>([this, playerOf](Connection& client, const auto& request) {
    playerOf(client, request);
    // Reads the member at the time of the request, so later changes to `config` reach the next
    // client that asks.
    client.send(config);
  });
  server.on<set_channel>([playerOf](Connection& client, const auto& request) {
    playerOf(client, request).saved.set("channel", request.channel_id);
  });
  server.on<set_newguidestate>([playerOf](Connection& client, const auto& request) {
    playerOf(client, request).saved.set("newguidestate", 1);
  });
}

void Hall::openEveryActivity() {
  config.show_queen_come = 1;
  sandbox_.feature<Activities>().openAll();
  sandbox_.feature<ChristmasYear>().openAll();
  sandbox_.feature<FortuneTree>().openAll();
}

// Reconnecting also restarts the wait.
void Hall::onRoleLogin(Connection& client, bool) {
  nextBroadcast_[client.player().role.id] = sandbox_.clock.elapsed() + kBroadcastInterval;
}

void Hall::tick() {
  const double now = sandbox_.clock.elapsed();
  for (auto& [id, due] : nextBroadcast_) {
    if (now < due) continue;
    // Moved on before the checks below, so a player who is away or in a room misses this broadcast
    // rather than getting it late.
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
