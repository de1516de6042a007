#include "sandbox/features/activities.h"

#include "protocol/records/blind_box.h"
#include "protocol/records/prize_wheel.h"

namespace pemo::sandbox {

Activities::Activities(Sandbox& sandbox) : Feature(sandbox) {
  Server& server = sandbox.server;
  server.answer<req_zhuanpan_info>(notify_zhuanpan_info2{});
  server.answer<req_manghe_info>(notify_manghe_info{});
}

void Activities::openAll() {
  Server& server = sandbox_.server;
  server.answer<req_zhuanpan_info>(notify_zhuanpan_info2{.is_open = 1});
  server.answer<req_manghe_info>(notify_manghe_info{.is_open = 1});
}

}  // namespace pemo::sandbox
