#pragma once

namespace pemo {

class UI;

/// Registers the screens of the VIP service purchase.
void registerVipServiceScreens(UI& ui);

void addLayerZxfw(UI& ui);

}  // namespace pemo
