#include "views/activity/wheel/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerWheelScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
