#pragma once

#include <optional>
#include <string_view>

namespace pemo {

/// Why a sign-in was refused; nothing if `result` means success.
std::optional<std::string_view> signInRefusal(int result);

/// Plays as a day's coins come.
inline constexpr std::string_view kRewardSound = "res/hall/activity/reward";

}  // namespace pemo
