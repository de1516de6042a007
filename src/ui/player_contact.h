#pragma once

#include <string>
#include <string_view>

namespace pemo {

/// How the contact fields of another player's public record are shown and copied.
namespace PlayerContact {

/// The server writes "undefined" for a field that the player never filled in.
std::string_view orEmpty(std::string_view field);
/// Players type their QQ number with blanks, dashes or a label; only the digits are the number.
std::string qqDigits(std::string_view qq);

}  // namespace PlayerContact
}  // namespace pemo
