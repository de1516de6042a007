#pragma once

namespace pemo {

class UI;

/// Registers the screens of the surprise blind box.
void registerBlindBoxScreens(UI& ui);

void addLayerBlindBoxMain(UI& ui);
void addLayerBlindBoxAct(UI& ui);
void addLayerBlindBoxResult(UI& ui);

}  // namespace pemo
