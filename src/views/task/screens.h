#pragma once

namespace pemo {

class UI;

/// Registers the screens of the daily tasks.
void registerTaskScreens(UI& ui);

}  // namespace pemo
