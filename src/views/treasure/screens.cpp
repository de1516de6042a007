#include "views/treasure/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerTreasureScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
