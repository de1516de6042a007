#include "views/player_info/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerPlayerInfoScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
