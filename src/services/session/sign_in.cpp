#include "services/session/sign_in.h"

#include "platform/host_bridge.h"
#include "protocol/records/login.h"
#include "services/config/local_str.h"
#include "services/config/settings.h"
#include "services/events/record_events.h"
#include "services/frontend.h"
#include "services/network/net_mgr.h"
#include "services/network/server_list.h"
#include "services/session/request_check.h"
#include "services/session/user_data.h"

namespace pemo {

void SignIn::loginWebSer(LoginType type, std::string username, std::string password) {
  // A second login would have its name and password saved with the first one's reply.
  if (needs_.frontend.isLoggingIn()) return;
  type_ = type;
  needs_.user.tmp = {username, password};
  needs_.frontend.showLoginWait();
  if (type == LoginType::weixin) {
    username = needs_.user.accounts().getUserData(type).value_or(SavedAccount{}).tokenid;
  }
  const req_login request{
      .login_type = static_cast<int>(type),
      .username = std::move(username),
      .password = std::move(password),
      .device_id = needs_.host.getDeviceId(),
      .device_model = needs_.host.getMobileType(),
      .app_version = needs_.settings.appVersion.text,
      .channel_id = needs_.settings.appChannelID,
      .ip = needs_.user.outer_net_ip.value_or(""),
  };
  needs_.net.sendSyn(RequestCheck::fresh(needs_.settings, needs_.random).on(request), this,
                     &SignIn::onReply);
}

void SignIn::onReply(const nodify_login& reply) {
  needs_.messages.unRegEvent(this, &SignIn::onReply);
  if (reply.code == common_result::common_success || reply.code == common_result::common_error) {
    return needs_.events.sendEvent(event::login_account{reply});
  }
  needs_.frontend.closeLoginWait();
  if (needs_.servers.rotate()) {
    return loginWebSer(type_, needs_.user.tmp.username, needs_.user.tmp.password);
  }
  needs_.frontend.showTip(reply.message.empty() ? needs_.texts.get("tips_update_6") : reply.message,
                          nullptr);
}

}  // namespace pemo
