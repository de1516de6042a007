/*
 * Hands the UI to both add functions; the profile opens LayerInfoHead by name.
 */
#include "views/player_info/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerPlayerInfoScreens(UI& ui) {
  addLayerPlayerInfoMain(ui);
  addLayerInfoHead(ui);
}

}  // namespace pemo
