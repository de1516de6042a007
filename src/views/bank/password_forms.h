#pragma once

#include <optional>
#include <string>

#include "protocol/records/bank.h"
#include "ui/ui_base.h"

namespace pemo {

/// The bank password typed over `holder`. One that is not 6 to 8 letters or digits gets a tip.
std::optional<std::string> typedBankPassword(const UIBase& screen, std::string_view holder);

/// The same for the three boxes of a password change.
std::optional<req_reset_bank_password> typedPasswordChange(const UIBase& screen);
void clearPasswordChange(const UIBase& screen);

}  // namespace pemo
