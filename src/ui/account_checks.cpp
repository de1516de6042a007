#include "ui/account_checks.h"

#include "base/string_ex.h"
#include "services/config/tables.h"
#include "ui/common_func.h"
#include "ui/ui_base.h"

namespace pemo {
namespace {

bool refuse(const UIBase& screen, std::string_view tipKey) {
  screen.tip(tipKey);
  return false;
}

}  // namespace

bool checkLengths(const UIBase& screen, std::string_view account, std::string_view password) {
  if (!CommonFunc::getWordIsFix(account)) return refuse(screen, "tips_login_2");
  if (!CommonFunc::getWordIsFix(password)) return refuse(screen, "tips_login_3");
  return true;
}

bool checkNewAccount(const UIBase& screen, std::string_view account, std::string_view password) {
  if (!checkLengths(screen, account, password)) return false;
  if (!StringEx::allIs(password, StringEx::isLetterOrDigit)) return refuse(screen, "tips_login_6");
  if (!screen.context().tables.shield(account).clean) return refuse(screen, "tips_reg_2");
  return true;
}

}  // namespace pemo
