#pragma once

namespace pemo {

class UI;

void registerLoginScreens(UI& ui);

// Each screen is private to its file, and adds itself.
void addLayerLoginMain(UI& ui);
void addLayerLogin(UI& ui);
void addLayerRegister(UI& ui);
void addLayerGuestRegister(UI& ui);
void addLayerAccountCheck(UI& ui);
void addPasswordForms(UI& ui);
void addLayerLoginFindPassword(UI& ui);

}  // namespace pemo
