/*
 * Pays relief to players short of coins and hands out the top-up red packet. Relief is limited by
 * a daily count kept for each player. The packet rests on the saved flag "packetWaiting": a login
 * sets a time in `packetDue_`, `tick` announces the packet when that time comes, and `claimPacket`
 * pays it and clears the flag. The map only times the announcement, so a claim does not depend on
 * it.
 */
#include "sandbox/features/welfare.h"

#include "sandbox/daily_count.h"
#include "sandbox/features/rooms.h"
#include "sandbox/vip_time.h"

namespace pemo::sandbox {
namespace {

constexpr int kDrawsADay = 3;
// The first draw of a day is open to all but agents; the second and third need VIP.
constexpr int kDrawsWithoutVip = 1;

// `status` of a relief draw.
constexpr int kDrawn = 0;
constexpr int kNeedsVip = 1;
constexpr int kTooRich = 2;
constexpr int kUsedUp = 3;
constexpr int kAgent = 4;

constexpr int kPacketRefused = 1;
/// Time for the player to reach the hall.
constexpr double kAnnounceDelay = 3;

constexpr DailyCount kReliefDraws{"reliefDraws", "reliefOn"};

}  // namespace

Welfare::Welfare(Sandbox& sandbox) : Feature(sandbox) {
  sandbox.server.on(this, &Welfare::reliefInfo);
  sandbox.server.on(this, &Welfare::drawRelief);
  sandbox.server.on(this, &Welfare::claimPacket);
}

void Welfare::reliefInfo(Connection& client, const req_help_money_info& request) {
  require(request.role_id == client.player().role.id, "relief asked for another role");
  // Counts the VIP draws for everybody: after one draw a player without VIP is also told 2.
  const int left = kDrawsADay - kReliefDraws.of(client.player(), sandbox_.clock);
  client.send(notify_help_money_info{.left_count = left});
}

void Welfare::drawRelief(Connection& client, const req_help_money_draw& request) {
  Account& player = client.player();
  require(request.role_id == player.role.id, "relief drawn for another role");
  const int drawn = kReliefDraws.of(player, sandbox_.clock);
  // The first reason that applies is the one reported, so the order matters. A player without VIP
  // who has drawn once is told `kNeedsVip` even with too many coins; after three draws it is
  // `kUsedUp`, VIP or not.
  const auto [status, why] = [&]() -> std::pair<int, std::string_view> {
    if (player.role.agent_level != 0) return {kAgent, "agents draw none"};
    if (drawn >= kDrawsADay) return {kUsedUp, "the day's draws are used up"};
    if (drawn >= kDrawsWithoutVip && !VipTime::isVip(player, sandbox_.clock))
      return {kNeedsVip, "only a VIP draws again today"};
    // Only carried coins count, not banked ones: 9,999 may draw, 10,000 may not.
    if (player.role.money >= kCoinFloor) return {kTooRich, "the coins carried reach the floor"};
    return {kDrawn, ""};
  }();
  if (status != kDrawn) sandbox_.refused(player, "relief", why);
  const bool paid =
      status == kDrawn && sandbox_.feature<Rooms>().pay(player, kReliefCoins, "relief");
  // Raised only for a draw that was paid, and before the answer, whose `left_count` reads the
  // count again.
  if (paid) kReliefDraws.raise(player, sandbox_.clock);
  // A payment that fails after all checks passed is reported as `kTooRich`, since `kDrawn` would
  // promise coins that did not come.
  client.send(
      notify_help_money_draw{.status = paid || status != kDrawn ? status : kTooRich,
                             .score = paid ? static_cast<int>(kReliefCoins) : 0,
                             .left_count = kDrawsADay - kReliefDraws.of(player, sandbox_.clock)});
}

void Welfare::onRoleLogin(Connection& client, bool isReconnect) {
  // A top-up made while the player was away is announced as the player comes back.
  Account& player = client.player();
  // The flag stays set until the claim, so each new login announces the packet again. A login
  // before the time is up restarts the delay.
  if (!isReconnect && player.saved.get("packetWaiting", false))
    packetDue_[player.role.id] = sandbox_.clock.elapsed() + kAnnounceDelay;
}

void Welfare::tick() {
  // A due entry is dropped even if the player is gone by then; the next login makes a new one.
  std::erase_if(packetDue_, [this](const auto& entry) {
    const auto& [id, due] = entry;
    if (sandbox_.clock.elapsed() < due) return false;
    const Account* player = sandbox_.accounts.byId(id);
    Connection* client = player ? sandbox_.server.connectionOf(*player) : nullptr;
    if (client) client->send(notify_fllm_amount{.reward = kTopUpPacket});
    return true;
  });
}

void Welfare::claimPacket(Connection& client, const req_fllm_reward&) {
  Account& player = client.player();
  const bool waiting = player.saved.get("packetWaiting", false);
  if (!waiting) sandbox_.refused(player, "the top-up red packet", "none waits");
  if (!waiting || !sandbox_.feature<Rooms>().pay(player, kTopUpPacket, "the top-up red packet")) {
    return client.send(notify_fllm_reward{.rlt = kPacketRefused});
  }
  // Cleared only after the payment, so a failed one leaves the packet waiting for another claim.
  player.saved.set("packetWaiting", false);
  client.send(notify_fllm_reward{.rlt = 0});
}

}  // namespace pemo::sandbox
