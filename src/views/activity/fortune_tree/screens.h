#pragma once

namespace pemo {

class UI;

/// Registers the screens of the fortune tree.
void registerFortuneTreeScreens(UI& ui);

}  // namespace pemo
