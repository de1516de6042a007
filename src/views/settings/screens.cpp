/*
 * Registers the hall settings, the one layer of this feature.
 */
#include "views/settings/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerSettingsScreens(UI& ui) { addLayerHallSetting(ui); }

}  // namespace pemo
