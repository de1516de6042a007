#pragma once

#include <string_view>

// Checks of a typed account name and password. Where one fails, a tip over `screen` says why.

namespace pemo {

class UIBase;

/// Whether both have lengths that are allowed.
bool checkLengths(const UIBase& screen, std::string_view account, std::string_view password);

/// Whether they will do for a new account: by their lengths, the password's characters, and the
/// banned words.
bool checkNewAccount(const UIBase& screen, std::string_view account, std::string_view password);

}  // namespace pemo
