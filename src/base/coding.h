#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pemo {

/// Two lower-case digits a byte.
std::string toHex(std::string_view bytes);
/// Nothing unless the text is pairs of hex digits, in either case.
std::optional<std::string> fromHex(std::string_view text);

/// Base64 with "=" padding, in the standard alphabet or in another order of it.
class Base64 {
 public:
  static constexpr std::string_view kStandardAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

  /// Throws unless `alphabet` has exactly the 64 standard characters.
  explicit Base64(std::string_view alphabet = kStandardAlphabet);

  std::string encode(std::string_view bytes) const;
  /// Never fails: whatever is not in the alphabet is skipped, and so is "=" wherever it stands.
  std::string decode(std::string_view text) const;

 private:
  std::string alphabet_;
};

/// Escapes all but letters, digits and "-._~", for a name or value in a URL or a form.
std::string percentEncode(std::string_view text);

/// True for an http or https address that has a host, and no blank or control character.
bool isWebAddress(std::string_view url);

/// The host in lower case, without user, port or IPv6 brackets; empty when there is none.
std::string hostOf(std::string_view url);

}  // namespace pemo
