#pragma once

namespace pemo {

class UI;

/// Registers the screens of the customer-service pop-up.
void registerCustomerScreens(UI& ui);

void addLayerHallCustomerService(UI& ui);

}  // namespace pemo
