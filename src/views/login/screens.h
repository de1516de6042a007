#pragma once

namespace pemo {

class UI;

void registerLoginScreens(UI& ui);

// Each screen is private to its file, and adds itself.
void addLayerGuestRegister(UI& ui);

}  // namespace pemo
