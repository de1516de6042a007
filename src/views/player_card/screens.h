#pragma once

namespace pemo {

class UI;

/// Registers the screens of another player's card.
void registerPlayerCardScreens(UI& ui);

}  // namespace pemo
