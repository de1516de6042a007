#include "views/screens.h"

#include "views/account/screens.h"
#include "views/activity/sign_in/screens.h"
#include "views/bank/screens.h"
#include "views/hall/screens.h"
#include "views/login/screens.h"

namespace pemo {

void registerScreens(UI& ui) {
  registerLoginScreens(ui);
  registerHallScreens(ui);
  registerAccountScreens(ui);
  registerBankScreens(ui);
  registerSignInScreens(ui);
}

}  // namespace pemo
