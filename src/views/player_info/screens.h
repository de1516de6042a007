#pragma once

namespace pemo {

class UI;

/// Registers the screens of the own profile and the head picker.
void registerPlayerInfoScreens(UI& ui);

}  // namespace pemo
