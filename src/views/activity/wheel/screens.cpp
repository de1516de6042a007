/*
 * Adds the wheel's one screen, LayerTurntable, to the given UI.
 */
#include "views/activity/wheel/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerWheelScreens(UI& ui) { addLayerTurntable(ui); }

}  // namespace pemo
