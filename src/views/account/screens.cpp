/*
 * Registers the account screens by passing the UI to each group's own function.
 */
#include "views/account/screens.h"

namespace pemo {

void registerAccountScreens(UI& ui) {
  addGuestPrompts(ui);
  addLayerHallUpgradeAccount(ui);
}

}  // namespace pemo
