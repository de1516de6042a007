#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/time_ex.h"
#include "protocol/records/mail.h"

namespace pemo {

class LocalStr;

/// What the mail box and the reader show of a mail.
namespace mail {

/// A server's answer names a mail with a "-" when the request failed.
bool isNegated(std::string_view id);
/// The mail's id, without the signs of a refusal.
std::string plainId(std::string_view id);

/// "今天", so many "天前", or for a date still to come, the whole time of receipt.
std::string ageLabel(const DateTime& received, const DateTime& today);
/// "2027.2.3 07:05:00".
std::string receiptTime(const stime& time);

/// A mail without a title of its own is typed: its title, and the text that the pieces of its
/// content fill, come from the text table. A piece that the content lacks stays blank.
struct Wording {
  std::string title;
  std::optional<std::string> content;  ///< None for a type without a text of its own.
};
Wording wordingOf(const LocalStr& texts, const email& mail);

}  // namespace mail
}  // namespace pemo
