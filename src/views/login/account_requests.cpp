#include "views/login/account_requests.h"

#include "platform/host_bridge.h"
#include "services/session/request_check.h"
#include "services/session/user_data.h"
#include "ui/boxes/boxes.h"

namespace pemo {

req_add_guest guestRequest(Context& context) {
  return RequestCheck::fresh(context.settings, context.random)
      .on(req_add_guest{.sign = getRandomSign(context.host.getDeviceId(), context.random),
                        .ip = context.user.outer_net_ip.value_or(""),
                        .device_model = context.host.getMobileType()});
}

bool acceptReply(Context& context, common_result code, const std::string& message) {
  if (code == common_result::common_success) return true;
  context.boxes.tips.show(message, [&context, code] {
    if (code == kBanned) context.app.endGame();
  });
  return false;
}

}  // namespace pemo
