#pragma once

#include <optional>
#include <string>

#include "protocol/records/account.h"
#include "ui/context.h"

namespace pemo {

class UIBase;

req_add_guest guestRequest(Context& context);

/// True for success. Any other code shows `message`, and the server's ban also ends the app.
bool acceptReply(Context& context, common_result code, const std::string& message);

/// A whole number that fits a 32-bit field, blanks around it allowed.
std::optional<int> wireNumber(std::string_view text);

/// The SMS code typed over `holder`. Without one that can be sent, a tip says so.
std::optional<int> typedCode(const UIBase& screen, std::string_view holder);

}  // namespace pemo
