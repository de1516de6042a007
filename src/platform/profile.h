#pragma once

#include <optional>
#include <string_view>

namespace pemo {

/// The platform that the app behaves as. The desktop profile is the development build.
enum class Profile { desktop, android, ios };

constexpr bool isPhone(Profile profile) { return profile != Profile::desktop; }

/// Reads "desktop", "android" or "ios".
constexpr std::optional<Profile> parseProfile(std::string_view text) {
  if (text == "desktop") return Profile::desktop;
  if (text == "android") return Profile::android;
  if (text == "ios") return Profile::ios;
  return std::nullopt;
}

/// The name by which the servers and the remote configuration know a platform.
constexpr std::string_view platformName(Profile profile) {
  if (profile == Profile::android) return "android";
  return profile == Profile::ios ? "ios" : "windows";
}

}  // namespace pemo
