/*
 * Declares the functions that add the account screens to a UI.
 */
#pragma once

namespace pemo {

class UI;

void registerAccountScreens(UI& ui);

void addGuestPrompts(UI& ui);
void addLayerHallUpgradeAccount(UI& ui);

}  // namespace pemo
