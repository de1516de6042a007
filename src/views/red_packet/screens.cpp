#include "views/red_packet/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerRedPacketScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
