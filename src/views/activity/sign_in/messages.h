#pragma once

#include <optional>
#include <string_view>

namespace pemo {

class UIBase;

/// Why a sign-in was refused; nothing if `result` means success.
std::optional<std::string_view> signInRefusal(int result);

/// Announces a reward with a toast and a shower of coins.
void celebrate(UIBase& screen, int coins);

}  // namespace pemo
