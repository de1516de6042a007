#pragma once

namespace pemo {

class UI;

/// Registers the screens of the VIP privilege and invite page.
void registerActivityVipScreens(UI& ui);

void addLayerActivityViptequan(UI& ui);

}  // namespace pemo
