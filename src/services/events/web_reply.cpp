/*
 * Turns a JSON reply into a typed event by its `message_id` and sends it at once, so the handlers
 * have run by the time the result is returned. A login reply is first copied into a record field
 * by field; the other accepted ids share one event shape of code, message and the whole reply.
 */
#include "base/num_ex.h"
#include "services/events/msg_event.h"
#include "services/events/record_events.h"

namespace pemo {
namespace {

/// The web service may write an id as a number or as a text.
std::int64_t userIdOf(const Json& reply) {
  const Json* id = reply.find("user_id");
  // A text that does not parse gives 0, the same as a missing id.
  if (id && id->isString()) return NumEx::parseAmount(id->asString()).value_or(0);
  return reply.get("user_id", std::int64_t{0});
}

nodify_login toLoginReply(const Json& reply) {
  nodify_login login{.code = common_result{reply.get("code", 0)},
                     .message = reply.get("message", ""),
                     .token = reply.get("token", ""),
                     .account_type = reply.get("account_type", 0),
                     .is_default_bankpwd = reply.get("is_default_bankpwd", 0),
                     .tokenid = reply.get("tokenid", ""),
                     .newguidestate = reply.get("newguidestate", 0)};
  login.user_id = userIdOf(reply);
  return login;
}

/// Raises the one of `Events` whose id this is, if there is one.
template <class... Events>
bool raiseOneOf(MsgEvent& bus, std::int64_t id, const Json& reply) {
  const auto raise = [&]<class Event>(std::type_identity<Event>) {
    // The id stays 64 bits wide here, so a large value such as 4294967297 cannot wrap round to tag
    // 1.
    if (id != static_cast<int>(Event::kTag)) return false;
    bus.sendEvent(Event{reply.get("code", 0), reply.get("message", ""), reply});
    return true;
  };
  // The fold stops at the first match, so at most one event is raised; with no match it gives
  // false.
  return (... || raise(std::type_identity<Events>{}));
}

}  // namespace

bool MsgEvent::sendWebReply(const Json& reply) {
  const Json* tag = reply.find("message_id");
  if (!tag || !tag->isInteger()) return false;
  const std::int64_t id = tag->asInt64();
  if (id == static_cast<int>(EVENT_TAG::login_account)) {
    sendEvent(event::login_account{toLoginReply(reply)});
    return true;
  }
  return raiseOneOf<event::reg_account, event::reg_account_guest, event::guest_account_upgrade,
                    event::find_password, event::account_check, event::get_new_version,
                    event::reset_password, event::get_send_create_user_sms_code, event::create_v2,
                    event::get_pay_url, event::get_exchange, event::get_agent_lock_bankmoney,
                    event::confirm_agent_level1_transfer, event::set_channel, event::set_complain,
                    event::get_chat_state, event::get_config>(*this, id, reply);
}

}  // namespace pemo
