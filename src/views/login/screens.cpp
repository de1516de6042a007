#include "views/login/screens.h"

namespace pemo {

void registerLoginScreens(UI& ui) {
  addLayerLoginMain(ui);
  addLayerLogin(ui);
  addLayerRegister(ui);
  addLayerGuestRegister(ui);
  addLayerAccountCheck(ui);
  addPasswordForms(ui);
  addLayerLoginFindPassword(ui);
}

}  // namespace pemo
