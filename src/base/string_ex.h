#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pemo {

class RandomSource;

namespace StringEx {

/// Every character of `separators` separates, and empty pieces are dropped.
std::vector<std::string> split(std::string_view text, std::string_view separators);
std::string join(std::span<const std::string> items, std::string_view separator = "");
/// Replaces every occurrence, left to right. An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Changes the letters A to Z only.
std::string lower(std::string_view text);

/// These remove spaces, tabs and line ends, and give a view of their argument.
std::string_view ltrim(std::string_view text);
std::string_view rtrim(std::string_view text);
inline std::string_view trim(std::string_view text) { return ltrim(rtrim(text)); }

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool isLetterOrDigit(char c) { return isLetter(c) || isDigit(c); }

/// True when every byte passes `test`. False for the empty text.
template <class Test>
bool allIs(std::string_view text, Test test) {
  return !text.empty() && std::ranges::all_of(text, test);
}

/// The UTF-8 characters. Bytes that belong to none are skipped.
std::vector<std::string> unicodeChars(std::string_view text);
/// Counts 1 for each one-byte character and 2 for any other.
int visibleCharWidth(std::string_view text);

/// Fills `%s` and `%d` from left to right; `%%` is a percent sign and anything else stands as it
/// is. A missing argument is empty and a surplus one ignored, so `format` may come from outside.
std::string fill(std::string_view format, std::span<const std::string> arguments);

/// Eight bytes that are not all printable become "\1\0\..."; any other text is unchanged.
std::string toText(std::string_view text);
/// Two upper-case digits for each byte.
std::string toHex(std::string_view text);
/// Puts `separator` after every full piece of `length` bytes, also at the very end.
std::string insertPerLen(std::string_view text, std::size_t length, std::string_view separator);

/// Letters from a to z.
std::string randomStr(RandomSource& random, int length = 1);

}  // namespace StringEx
}  // namespace pemo
