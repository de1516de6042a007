#pragma once

#include <functional>
#include <string>

namespace pemo {

class UI;

/// Registers the screens of the shop, its pay pages and the agent list.
void registerShopScreens(UI& ui);

/// "LayerPayType": what to do with the way of paying that the player picks, and with a cancel.
struct PayTypeChoice {
  std::function<void(const std::string& method)> callback;
  std::function<void()> touchCall;
};

void addLayerShop(UI& ui);
void addLayerJbyj(UI& ui);
void addLayerPayType(UI& ui);
void addLayerShopAgent(UI& ui);

}  // namespace pemo
