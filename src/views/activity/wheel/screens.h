#pragma once

namespace pemo {

class UI;

/// Registers the screens of the prize wheel.
void registerWheelScreens(UI& ui);

void addLayerTurntable(UI& ui);

}  // namespace pemo
