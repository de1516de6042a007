/*
 * Registers the customer-service screen under its class name; the class itself is header-only.
 */
#include "views/customer/layer_hall_customer_service.h"

#include "ui/screen_registry.h"
#include "views/customer/screens.h"

namespace pemo {

void addLayerHallCustomerService(UI& ui) {
  ui.add<Layer_hall_customer_service>("Layer_hall_customer_service");
}

}  // namespace pemo
