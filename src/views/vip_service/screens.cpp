#include "views/vip_service/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerVipServiceScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
