/*
 * Splits, trims, replaces, escapes and fills text held as bytes. Only the character functions look
 * at UTF-8: `unicodeChars` cuts the text into characters and `visibleCharWidth` weighs them.
 */
#include "base/string_ex.h"

#include <fmt/format.h>

#include "base/error.h"
#include "base/random_source.h"

namespace pemo::StringEx {
namespace {

constexpr std::string_view kBlanks = " \t\n\r";
constexpr auto npos = std::string_view::npos;

// The parameter is unsigned because a plain `char` above 0x7F may be negative. 0xC0, 0xC1 and
// bytes from 0xF5 up never occur in UTF-8.
bool startsCharacter(unsigned char byte) { return byte < 0x80 || (byte >= 0xC2 && byte <= 0xF4); }
bool continuesCharacter(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }
bool isPrintable(char c) { return c >= ' ' && c <= '~'; }

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (auto start = text.find_first_not_of(separators); start != npos;) {
    const auto end = text.find_first_of(separators, start);
    pieces.emplace_back(text.substr(start, end - start));
    // After the last piece `end` is `npos`, so this finds nothing and the loop stops.
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::string join(std::span<const std::string> items, std::string_view separator) {
  return fmt::format("{}", fmt::join(items, separator));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (auto at = from.empty() ? npos : text.find(from); at != npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    // Moves past the match and leaves `to` out of the search, so replacing "a" with "aa" ends.
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return result;
}

std::string_view ltrim(std::string_view text) {
  // For text of blanks alone the search gives `npos`, and `min` turns that into an empty view.
  return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::string_view rtrim(std::string_view text) {
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(0, last == npos ? 0 : last + 1);
}

std::vector<std::string> unicodeChars(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
    end = start + 1;
    while (end < text.size() && continuesCharacter(text[end])) ++end;
    // A run that opens with a stray continuation byte is dropped whole.
    if (startsCharacter(text[start])) characters.emplace_back(text.substr(start, end - start));
  }
  return characters;
}

int visibleCharWidth(std::string_view text) {
  int width = 0;
  for (const std::string& character : unicodeChars(text)) width += character.size() > 1 ? 2 : 1;
  return width;
}

// Arguments are copied without being scanned, so a "%s" inside one stays. "%d%%" with "50" gives
// "50%".
std::string fill(std::string_view format, std::span<const std::string> arguments) {
  std::string text;
  std::size_t used = 0;
  while (!format.empty()) {
    const bool placeholder = format.starts_with("%s") || format.starts_with("%d");
    if (!placeholder) {
      text += format.front();
    } else if (used < arguments.size()) {
      text += arguments[used++];
    }
    // "%%" has already added its first sign above, so both are skipped here.
    format.remove_prefix(placeholder || format.starts_with("%%") ? 2 : 1);
  }
  return text;
}

std::string toText(std::string_view text) {
  // The size of a 64-bit integer marks text that may be a packed number; eight printable bytes
  // still count as text.
  if (text.size() != sizeof(std::int64_t) || allIs(text, isPrintable)) return std::string(text);
  std::string escaped;
  for (const unsigned char byte : text) escaped += fmt::format("\\{}", byte);
  return escaped;
}

std::string toHex(std::string_view text) {
  std::string hex;
  for (const unsigned char byte : text) hex += fmt::format("{:02X}", byte);
  return hex;
}

std::string insertPerLen(std::string_view text, std::size_t length, std::string_view separator) {
  // A length of 0 would never shorten the text, and the loop would not end.
  require(length > 0, "len:{}", length);
  std::string result;
  // "abcde" with length 2 and "-" gives "ab-cd-e".
  for (; text.size() >= length; text.remove_prefix(length)) {
    result.append(text.substr(0, length)).append(separator);
  }
  return result.append(text);
}

// Takes one draw for each letter. A length of 0 or less gives empty text, as `ssize` is signed.
std::string randomStr(RandomSource& random, int length) {
  std::string text;
  while (std::ssize(text) < length) text += static_cast<char>(random.between('a', 'z'));
  return text;
}

}  // namespace pemo::StringEx
