/*
 * Cleans contact fields for display and copying; `qqDigits` passes its input through `orEmpty`
 * first, then keeps the ASCII digits in order.
 */
#include "ui/player_contact.h"

#include <algorithm>

namespace pemo::PlayerContact {

std::string_view orEmpty(std::string_view field) {
  return field == "undefined" ? std::string_view{} : field;
}

std::string qqDigits(std::string_view qq) {
  std::string digits;
  std::ranges::copy_if(orEmpty(qq), std::back_inserter(digits),
                       [](char c) { return c >= '0' && c <= '9'; });
  return digits;
}

}  // namespace pemo::PlayerContact
