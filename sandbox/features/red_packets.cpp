#include "sandbox/features/red_packets.h"

#include "protocol/records/red_packet.h"

namespace pemo::sandbox {

RedPackets::RedPackets(Sandbox& sandbox) : Feature(sandbox) {
  sandbox.server.answer<req_whether_can_open_red_packet>(notify_whether_can_open_red_packet{});
}

}  // namespace pemo::sandbox
