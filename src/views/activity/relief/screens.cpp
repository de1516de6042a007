#include "views/activity/relief/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerReliefScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
