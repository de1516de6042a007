/*
 * Converts bytes to and from text as hex, Base64 and percent escapes, and picks web addresses
 * apart. The functions share no state; a Base64 object holds only its alphabet, in which a
 * character's position is its 6-bit value. Malformed hex yields nothing, whereas Base64 decoding
 * passes over what it does not know.
 */
#include "base/coding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/error.h"
#include "base/string_ex.h"

namespace pemo {
namespace {

constexpr int kByteBits = 8;
constexpr int kDigitBits = 6;
constexpr std::uint32_t kDigitMask = (1U << kDigitBits) - 1;
constexpr std::size_t kDigitsPerGroup = 4;

}  // namespace

std::string toHex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::optional<std::string> fromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (; !text.empty(); text.remove_prefix(2)) {
    unsigned char byte = 0;
    const char* end = text.data() + 2;
    // Parsing stops at the first character that is not a hex digit, so "4g" ends one short of the
    // pair and is refused.
    if (std::from_chars(text.data(), end, byte, 16).ptr != end) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

Base64::Base64(std::string_view alphabet) : alphabet_(alphabet) {
  require(std::ranges::is_permutation(alphabet, kStandardAlphabet),
          "a Base64 alphabet must hold each of the 64 standard characters once");
}

std::string Base64::encode(std::string_view bytes) const {
  std::string text;
  std::uint32_t bits = 0;
  int held = 0;
  for (const unsigned char byte : bytes) {
    // Bits already written are shifted out at the top; only the lowest `held` bits still matter.
    bits = (bits << kByteBits) | byte;
    for (held += kByteBits; held >= kDigitBits; held -= kDigitBits) {
      text += alphabet_[(bits >> (held - kDigitBits)) & kDigitMask];
    }
  }
  // The last bits are filled up with zeros on the right. "M" is 77, or 01001101: 010011 gives "T",
  // the remaining 01 becomes 010000 or "Q", and padding makes it "TQ==".
  if (held > 0) text += alphabet_[(bits << (kDigitBits - held)) & kDigitMask];
  while (text.size() % kDigitsPerGroup != 0) text += '=';
  return text;
}

std::string Base64::decode(std::string_view text) const {
  std::string bytes;
  std::uint32_t bits = 0;
  int held = 0;
  for (const char digit : text) {
    const std::size_t value = alphabet_.find(digit);
    if (value == std::string::npos) continue;
    bits = (bits << kDigitBits) | static_cast<std::uint32_t>(value);
    held += kDigitBits;
    // Bits left over at the end are dropped. For "TQ==" the values 19 and 16 make 1232 in 12 bits;
    // shifted right by 4, that is 77, or "M".
    if (held >= kByteBits) {
      held -= kByteBits;
      bytes += static_cast<char>(bits >> held);
    }
  }
  return bytes;
}

std::string percentEncode(std::string_view text) {
  constexpr std::string_view kPlainMarks = "-._~";
  std::string encoded;
  for (const char character : text) {
    if (StringEx::isLetterOrDigit(character) || kPlainMarks.find(character) != text.npos) {
      encoded += character;
    } else {
      // Without the cast, a byte above 0x7F could be negative where char is signed, and would not
      // print as two digits.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
  }
  return encoded;
}

// The bytes are compared unsigned, so those above 0x7F, as in UTF-8 text, are not mistaken for
// control characters.
bool isWebAddress(std::string_view url) {
  const std::string lower = StringEx::lower(url);
  return (lower.starts_with("http://") || lower.starts_with("https://")) && !hostOf(url).empty() &&
         std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; });
}

std::string hostOf(std::string_view url) {
  constexpr std::string_view kSchemeEnd = "://";
  const std::size_t schemeEnd = url.find(kSchemeEnd);
  if (schemeEnd == url.npos) return {};
  url.remove_prefix(schemeEnd + kSchemeEnd.size());
  // The path goes first, so that an "@" or ":" in it is not taken for the end of a user or the
  // start of a port.
  url = url.substr(0, url.find_first_of("/?#"));
  if (const std::size_t userEnd = url.rfind('@'); userEnd != url.npos) {
    url.remove_prefix(userEnd + 1);
  }
  // An IPv6 host has colons of its own, so only a host without brackets may be cut at the first
  // one.
  if (!url.starts_with('[')) return StringEx::lower(url.substr(0, url.find(':')));
  const std::size_t bracket = url.find(']');
  return bracket == url.npos ? std::string() : StringEx::lower(url.substr(1, bracket - 1));
}

}  // namespace pemo
