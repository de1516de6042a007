#pragma once

namespace pemo {

class UI;

/// Registers the screens of the redeem code and its tips.
void registerRedeemScreens(UI& ui);

void addLayerExchange(UI& ui);
void addLayerExchangeTips(UI& ui);

}  // namespace pemo
