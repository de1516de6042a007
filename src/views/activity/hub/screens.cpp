#include "views/activity/hub/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerActivityHubScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
