#include "views/rank/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerRankScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
