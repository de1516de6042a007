#include "views/redeem/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerRedeemScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
