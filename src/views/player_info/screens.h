#pragma once

namespace pemo {

class UI;

/// Registers the screens of the own profile and the head picker.
void registerPlayerInfoScreens(UI& ui);

void addLayerPlayerInfoMain(UI& ui);
void addLayerInfoHead(UI& ui);

}  // namespace pemo
