#pragma once

namespace pemo {

class UI;

/// Registers the screens of every feature.
void registerScreens(UI& ui);

}  // namespace pemo
