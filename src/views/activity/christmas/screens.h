#pragma once

namespace pemo {

class UI;

/// Registers the screens of the Christmas and New-Year event and its catch game.
void registerChristmasScreens(UI& ui);

}  // namespace pemo
