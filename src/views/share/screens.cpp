#include "views/share/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerShareScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
