/*
 * Passes registration of the customer-service screens on to their add function.
 */
#include "views/customer/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerCustomerScreens(UI& ui) { addLayerHallCustomerService(ui); }

}  // namespace pemo
