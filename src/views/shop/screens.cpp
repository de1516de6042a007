/*
 * Registers the four shop screens by calling each one's add function.
 */
#include "views/shop/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerShopScreens(UI& ui) {
  addLayerShop(ui);
  addLayerJbyj(ui);
  addLayerPayType(ui);
  addLayerShopAgent(ui);
}

}  // namespace pemo
