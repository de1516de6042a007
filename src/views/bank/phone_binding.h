#pragma once

#include <string>

namespace pemo {

class NetMgr;

// The two steps of binding a phone from the bank. The outcome shows in the next role info.

void askToBindPhone(NetMgr& net, std::string mobile);
void confirmPhoneBinding(NetMgr& net, std::string verifyCode);

}  // namespace pemo
