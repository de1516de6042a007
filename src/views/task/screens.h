#pragma once

namespace pemo {

class UI;

/// Registers the screen of the daily tasks.
void registerTaskScreens(UI& ui);

void addLayerTask(UI& ui);

}  // namespace pemo
