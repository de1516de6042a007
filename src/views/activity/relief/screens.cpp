/*
 * Registers the relief screen with the UI it is given.
 */
#include "views/activity/relief/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerReliefScreens(UI& ui) { addLayerRelieve(ui); }

}  // namespace pemo
