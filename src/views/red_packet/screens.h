#pragma once

namespace pemo {

class UI;

/// Registers the screens of the red-packet message and info pages.
void registerRedPacketScreens(UI& ui);

}  // namespace pemo
