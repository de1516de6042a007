/*
 * Registers the VIP privileges screen with the UI it is given.
 */
#include "views/activity/vip/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerActivityVipScreens(UI& ui) { addLayerActivityViptequan(ui); }

}  // namespace pemo
