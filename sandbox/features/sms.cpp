/*
 * Holds one pending code per phone number; redeeming the right code deletes it, while a wrong
 * attempt leaves it in place for another try.
 */
#include "sandbox/features/sms.h"

namespace pemo::sandbox {

void Sms::sendCode(const std::string& mobile) {
  codes_[mobile] = std::to_string(sandbox_.random.between(100'000, 999'999));
  sandbox_.log.print("SMS to {}: your code is {}", mobile, codes_[mobile]);
}

bool Sms::redeem(const std::string& mobile, std::string_view code) {
  const auto sent = codes_.find(mobile);
  if (sent == codes_.end() || sent->second != code) return false;
  codes_.erase(sent);
  return true;
}

}  // namespace pemo::sandbox
