#include "views/activity/christmas/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerChristmasScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
