#include "views/activity/fortune_tree/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerFortuneTreeScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
