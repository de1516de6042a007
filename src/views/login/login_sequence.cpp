/*
 * Carries a sign-in from the web service's answer to the hall. loginWebRecv saves the account's
 * data and asks for a version check, checkProVerRecv sends the role login with the token from that
 * data, and the hall opens when the role's information arrives as an event. The order matters,
 * since each request uses what the step before it stored or confirmed. A refusal on the way closes
 * the loading overlay and tells the player.
 */
#include "views/login/login_sequence.h"

#include "base/error.h"
#include "base/time_ex.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "platform/host_bridge.h"
#include "protocol/wire_values.h"
#include "services/config/settings.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/busy_overlay.h"
#include "ui/game_notice_mgr.h"
#include "ui/ui_mgr.h"
#include "views/login/account_requests.h"
#include "views/login/referral.h"

namespace pemo {
namespace {

void enterHall(Context& context) {
  context.ui.runScene(SceneHall);
  context.ui.pushUnderTopLayer("LayerHallMain");
  context.busy.LoginLoadingUIMgr.closeAll();
  context.notice.show();
  context.stage.scene().after(
      1, [&stage = context.stage] { stage.renderer().releaseUnusedTextures(); });
}

/// 0 for a date that is none.
std::int64_t offsetOf(const stime& serverTime, const Clock& clock) {
  try {
    // Server time minus local time in seconds: a server at 1000 and a clock at 940 give 60.
    return Time::toSec(Time::serverToTb(serverTime)) - clock.now();
  } catch (const Error&) {
    return 0;
  }
}

}  // namespace

LoginSequence::LoginSequence(UIBase& screen) : ScreenPart(screen), context_(screen.context()) {
  context_.events.regEvent(this, &LoginSequence::loginWebRecv);
  context_.events.regEvent<event::hall_role_ionfo>(this, &LoginSequence::updateRoleInfo);
}

void LoginSequence::loginWebRecv(const event::login_account& login) {
  const nodify_login& reply = login.reply;
  if (reply.code != common_result::common_success) context_.busy.LoginLoadingUIMgr.closeAll();
  // Handled ahead of acceptReply, which would only show the message; here its callback also opens
  // the account check.
  if (reply.code == common_result::common_error) {
    return screen_.tipText(reply.message,
                           [&ui = context_.ui] { ui.pushLayer("LayerAccountCheck"); });
  }
  if (!acceptReply(context_, reply.code, reply.message)) return;

  // Has to come before the version check, whose reply handler reads user_id and token from the
  // saved record.
  user().saveUserData(reply, context_.settings.appChannelID);
  context_.busy.LoginLoadingUIMgr.show(BusyOverlays::kLoginWait);
  net().sendSyn(req_check_version{.version = get_proto_version()}, this,
                &LoginSequence::checkProVerRecv);
  user().getUserData().bCheckProVer = true;
}

void LoginSequence::checkProVerRecv(const notify_check_version& reply) {
  if (reply.result != check_version_result::cvr_yes) return giveUp("tips_update_5");
  SessionRecord& session = user().getUserData();
  session.def_time = offsetOf(reply.curtime, context_.clock);
  const req_role_login_with_ip request{
      .uid = session.user_id,
      .server_id = kServerId,
      .token = session.token,
      .type = connect_type::common_connect,
      .version = get_proto_version(),
      .device_id = context_.host.getDeviceId(),
      .ip = user().outer_net_ip.value_or(""),
      .flag_id = flagId(context_),
      .flag_type = context_.settings.attribution_flag_type.value_or(1),
  };
  net().sendSyn(request, this, &LoginSequence::loginGameRecv);
}

void LoginSequence::loginGameRecv(const notify_login_result& reply) {
  // A success needs no action here, since updateRoleInfo opens the hall.
  if (reply.result != common_result::common_success) giveUp("tips_login_4");
}

void LoginSequence::updateRoleInfo() {
  // Entering the hall replaces the running scene, so it is put off rather than done inside the
  // event's handler. The callback holds the context and not this object, which belongs to the
  // screen being left.
  screen_.after(0, [&context = context_] { enterHall(context); });
}

void LoginSequence::giveUp(std::string_view tipKey) {
  context_.busy.LoginLoadingUIMgr.closeAll();
  screen_.tip(tipKey);
}

}  // namespace pemo
