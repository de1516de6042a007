/*
 * Declares how the sign-in screens are registered, together or singly.
 */
#pragma once

namespace pemo {

class UI;

void registerSignInScreens(UI& ui);

void addLayerDaySignIn(UI& ui);
void addLayerSignIn(UI& ui);

}  // namespace pemo
