#pragma once

#include <map>
#include <string>

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// Stands in for the SMS gateway: codes are printed on the console.
class Sms final : public Feature {
 public:
  using Feature::Feature;

  /// Makes a new six-digit code for a phone, in place of its last one.
  void sendCode(const std::string& mobile);
  /// True, once, for the phone's latest code.
  bool redeem(const std::string& mobile, std::string_view code);
  /// The latest code of a phone, for tests.
  const std::string& codeOf(const std::string& mobile) const { return codes_.at(mobile); }

 private:
  std::map<std::string, std::string> codes_;
};

}  // namespace pemo::sandbox
