/*
 * Reads and checks the bank passwords typed on a screen, for the bank itself and for the separate
 * change screen. A bad entry gives a tip and an empty result, so callers only have to skip
 * sending.
 */
#include "views/bank/password_forms.h"

#include "base/string_ex.h"
#include "engine/widgets/edit_box.h"

namespace pemo {

std::optional<std::string> typedBankPassword(const UIBase& screen, std::string_view holder) {
  std::string password = screen.editBox(holder).text();
  // "abc123" passes; "abc12" is too short and "abc-123" holds a sign that is not allowed.
  if (password.size() >= 6 && password.size() <= 8 &&
      StringEx::allIs(password, StringEx::isLetterOrDigit)) {
    return password;
  }
  screen.tip("bank_tips_4");
  return std::nullopt;
}

std::optional<req_reset_bank_password> typedPasswordChange(const UIBase& screen) {
  const auto last = typedBankPassword(screen, "image_last");
  // Each box is read only if the one before it passed, so the user gets one tip and not three.
  const auto wanted = last ? typedBankPassword(screen, "image_new") : std::nullopt;
  const auto again = wanted ? typedBankPassword(screen, "image_comfirm") : std::nullopt;
  if (!again) return std::nullopt;
  return req_reset_bank_password{
      .old_password = *last, .new_password = *wanted, .new_password_confirm = *again};
}

void clearPasswordChange(const UIBase& screen) {
  for (const char* holder : {"image_last", "image_new", "image_comfirm"})
    screen.editBox(holder).setText("");
}

}  // namespace pemo
