#include "views/activity/vip/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerActivityVipScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
