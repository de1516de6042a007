#pragma once

namespace pemo {

class UI;

void registerHallScreens(UI& ui);

// Each screen is private to its file, and adds itself.
void addLayerHallMain(UI& ui);
void addLayerHallMainSecondGame(UI& ui);
void addLayerHallNotice(UI& ui);
void addLayerGuide(UI& ui);

}  // namespace pemo
