#include "views/activity/lottery/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerLotteryScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
