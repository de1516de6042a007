#pragma once

#include <string>
#include <string_view>

/// The two translations of `hall-wire`. Each answers a line it cannot take with {"error": ...}.
namespace pemo::wire {

/// A message (id and fields) in hex to {"name": ..., "fields": {...}}.
std::string decodeLine(std::string_view line);
/// The reverse, in lower case and without blanks.
std::string encodeLine(std::string_view line);

/// The bytes that pairs of hex digits stand for, blanks aside. Throws an `Error` for other text.
std::string parseHex(std::string_view text);

}  // namespace pemo::wire
