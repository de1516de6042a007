#pragma once

namespace pemo {

class UI;

/// Registers the screens of the 100%-win lottery.
void registerLotteryScreens(UI& ui);

}  // namespace pemo
