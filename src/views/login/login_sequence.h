#pragma once

#include "services/events/record_events.h"
#include "ui/screen_part.h"

namespace pemo {

/// The way from an accepted account to the hall: version check, role login, role info.
class LoginSequence : public ScreenPart {
 public:
  explicit LoginSequence(UIBase& screen);

 private:
  void loginWebRecv(const event::login_account& login);
  void checkProVerRecv(const notify_check_version& reply);
  void loginGameRecv(const notify_login_result& reply);
  void updateRoleInfo();
  void giveUp(std::string_view tipKey);

  Context& context_;
};

}  // namespace pemo
