#pragma once

namespace pemo {

class UI;

/// Registers the screens of the download and promotion pages.
void registerDownloadScreens(UI& ui);

void addLayerHomePage(UI& ui);
void addGameView(UI& ui);

}  // namespace pemo
