#include "views/activity/blind_box/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerBlindBoxScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
