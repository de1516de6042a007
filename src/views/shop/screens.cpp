#include "views/shop/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerShopScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
