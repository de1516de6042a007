/*
 * Hands out red packets: a reconnect may bring one, the client asks whether it may open one, and
 * opening pays a random sum through Rooms. An account moves from ready_ to opened_ only once it is
 * paid, and the script can refuse every opening.
 */
#include "sandbox/features/red_packets.h"

#include "protocol/records/red_packet.h"
#include "sandbox/features/rooms.h"

namespace pemo::sandbox {

RedPackets::RedPackets(Sandbox& sandbox) : Feature(sandbox) {
  Server& server = sandbox.server;
  server.on<req_whether_can_open_red_packet>([this](Connection& client, const auto&) {
    client.send(notify_whether_can_open_red_packet{ready_.contains(client.player().role.id)});
  });
  server.on<req_open_red_packet>([this](Connection& client, const auto&) {
    Account& player = client.player();
    if (script.refusal) {
      sandbox_.refused(player, "a red packet", "the packets are refused for now");
      return client.send(notify_open_red_packet{*script.refusal});
    }
    if (!ready_.contains(player.role.id)) {
      // Asked only when no packet is ready, so an account that has opened one can still open
      // another offered later.
      const bool opened = opened_.contains(player.role.id);
      sandbox_.refused(player, "a red packet", opened ? "it was opened" : "none waits");
      return client.send(notify_open_red_packet{opened ? kOpenedBefore : kExpired});
    }
    const int coins = sandbox_.random.between(script.least, script.most);
    // Paid before the packet is used up: if the payment is refused, it stays ready for another
    // try.
    if (!sandbox_.feature<Rooms>().pay(player, coins, "a red packet"))
      return client.send(notify_open_red_packet{kSwitchedOff});
    ready_.erase(player.role.id);
    opened_.insert(player.role.id);
    client.send(notify_open_red_packet{coins});
  });
}

void RedPackets::onRoleLogin(Connection& client, bool isReconnect) {
  if (isReconnect && sandbox_.random.chance(script.chance)) offer(client.player());
}

}  // namespace pemo::sandbox
