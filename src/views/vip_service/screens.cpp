/*
 * Hands the registry to addLayerZxfw, which adds the purchase screen.
 */
#include "views/vip_service/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerVipServiceScreens(UI& ui) { addLayerZxfw(ui); }

}  // namespace pemo
