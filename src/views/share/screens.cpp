/*
 * Registers the share poster layer, the only one here.
 */
#include "views/share/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerShareScreens(UI& ui) { addLayerShare(ui); }

}  // namespace pemo
