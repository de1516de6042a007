#pragma once

namespace pemo {

class UI;

/// Registers the screens of the share poster and its reward.
void registerShareScreens(UI& ui);

void addLayerShare(UI& ui);

}  // namespace pemo
