/*
 * Sends the two requests that bind a phone, the number and then the code, and leaves the replies
 * to handlers registered elsewhere.
 */
#include "views/bank/phone_binding.h"

#include "protocol/records/account.h"
#include "services/network/net_mgr.h"

namespace pemo {

void askToBindPhone(NetMgr& net, std::string mobile) {
  net.sendSyn<notify_set_mobile_apply_result>(req_set_mobile_apply{std::move(mobile)}, Busy::yes);
}

void confirmPhoneBinding(NetMgr& net, std::string verifyCode) {
  net.sendSyn<notify_set_mobile_result>(req_set_mobile{std::move(verifyCode)}, Busy::yes);
}

}  // namespace pemo
