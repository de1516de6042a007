#pragma once

namespace pemo {

class UI;

/// Registers the screens of the top-up red packets.
void registerFllmScreens(UI& ui);

void addLayerActivityFllmMain(UI& ui);
void addLayerActivityFllmRusult(UI& ui);

}  // namespace pemo
