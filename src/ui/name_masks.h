#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pemo {

/// The ways the activities hide part of a player's name. Characters are told by their first byte
/// only, as the server's own pages count them; a stray byte is one character of its own, and the
/// walk never reads past the end of the text.
namespace NameMask {

/// How many bytes a character takes, told by its first byte.
using CharacterWidth = std::size_t (*)(unsigned char lead);

/// Fewer than 3 characters stay whole; else the first, an asterisk for each character beyond three,
/// and the last two: "张三丰李" gives "张*丰李".
std::string keepLastTwo(std::string_view name);
/// The same, with characters told apart by another rule.
std::string keepLastTwo(std::string_view name, CharacterWidth width);
/// Cut to 6 characters first, then as `keepLastTwo`: "12345678" gives "1***56".
std::string keepSix(std::string_view name);
/// Fewer than 8 characters stay whole; else the first three, "***" and the last three.
std::string keepThreeAndThree(std::string_view name);

}  // namespace NameMask
}  // namespace pemo
