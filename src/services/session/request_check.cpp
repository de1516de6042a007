#include "services/session/request_check.h"

#include "base/coding.h"
#include "base/crypto.h"
#include "base/random_source.h"
#include "base/string_ex.h"
#include "services/config/settings.h"

namespace pemo {

RequestCheck RequestCheck::fresh(const Settings& settings, RandomSource& random) {
  constexpr int kNonceLength = 10;
  const std::string nonce = StringEx::randomStr(random, kNonceLength);
  return {nonce, digest(settings, nonce)};
}

std::string RequestCheck::digest(const Settings& settings, std::string_view text) {
  return md5Hex(
      fmt::format("{}{}{}", settings.requestCheckPrefix, text, settings.requestCheckSuffix));
}

std::string getRandomSign(std::string_view deviceId, RandomSource& random) {
  constexpr std::string_view kLettersAndDigits = Base64::kStandardAlphabet.substr(0, 62);
  std::string before(random.between(1, 9), ' ');
  std::string after(random.between(1, 9), ' ');
  for (char& filler : before) filler = random.pick(kLettersAndDigits);
  for (char& filler : after) filler = random.pick(kLettersAndDigits);
  return Base64().encode(
      fmt::format("{}{}{}{}{}", before.size(), after.size(), before, deviceId, after));
}

}  // namespace pemo
