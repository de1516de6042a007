#pragma once

#include <string>

#include "protocol/records/account.h"
#include "ui/context.h"

namespace pemo {

req_add_guest guestRequest(Context& context);

/// True for success. Any other code shows `message`, and the server's ban also ends the app.
bool acceptReply(Context& context, common_result code, const std::string& message);

}  // namespace pemo
