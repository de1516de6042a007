#include "views/bet_rebate/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerBetRebateScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
