#pragma once

namespace pemo {

class UI;

/// Registers the screens of relief money.
void registerReliefScreens(UI& ui);

void addLayerRelieve(UI& ui);

}  // namespace pemo
