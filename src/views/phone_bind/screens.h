#pragma once

namespace pemo {

class UI;

/// Registers the screens of phone binding.
void registerPhoneBindScreens(UI& ui);

void addLayerHallPhoneBind(UI& ui);

}  // namespace pemo
