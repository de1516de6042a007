#pragma once

namespace pemo {

class UI;

/// Registers the screens of the surprise blind box.
void registerBlindBoxScreens(UI& ui);

}  // namespace pemo
