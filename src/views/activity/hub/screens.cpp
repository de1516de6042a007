/*
 * Adds the activity hub's one screen to the UI's registry.
 */
#include "views/activity/hub/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerActivityHubScreens(UI& ui) { addLayerActivityMain(ui); }

}  // namespace pemo
