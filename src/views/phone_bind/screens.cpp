/*
 * Passes the UI to addLayerHallPhoneBind, the one registration made here.
 */
#include "views/phone_bind/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerPhoneBindScreens(UI& ui) { addLayerHallPhoneBind(ui); }

}  // namespace pemo
