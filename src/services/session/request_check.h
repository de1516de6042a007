#pragma once

#include <string>
#include <string_view>

#include "protocol/enums.h"

namespace pemo {

class RandomSource;
struct Settings;

/// The reply code with which the server turns this client away: its message is shown, and the app
/// ends.
inline constexpr common_result kBanned{4444};

/// The nonce and digest by which the server knows that a request comes from this client.
struct RequestCheck {
  static RequestCheck fresh(const Settings& settings, RandomSource& random);
  /// The digest of `text` between the prefix and the suffix of the settings.
  static std::string digest(const Settings& settings, std::string_view text);

  /// Gives `request` with its `aaa` and `bbb` filled in.
  template <class Request>
  Request on(Request request) const {
    request.aaa = aaa;
    request.bbb = bbb;
    return request;
  }

  std::string aaa;
  std::string bbb;
};

/// The `sign` of a registration: the device id between random fillers, in Base64.
std::string getRandomSign(std::string_view deviceId, RandomSource& random);

}  // namespace pemo
