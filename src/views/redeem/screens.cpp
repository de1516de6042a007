/*
 * Registers the redeem dialog and the layer that reports its result.
 */
#include "views/redeem/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerRedeemScreens(UI& ui) {
  addLayerExchange(ui);
  addLayerExchangeTips(ui);
}

}  // namespace pemo
