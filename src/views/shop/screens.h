#pragma once

namespace pemo {

class UI;

/// Registers the screens of the shop, its pay pages and the agent list.
void registerShopScreens(UI& ui);

}  // namespace pemo
