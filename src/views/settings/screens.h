#pragma once

namespace pemo {

class UI;

/// Registers the screens of the hall settings.
void registerSettingsScreens(UI& ui);

void addLayerHallSetting(UI& ui);

}  // namespace pemo
