/*
 * Registers the download page and the promotion page with the UI.
 */
#include "views/download/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerDownloadScreens(UI& ui) {
  addLayerHomePage(ui);
  addGameView(ui);
}

}  // namespace pemo
