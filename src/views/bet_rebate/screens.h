#pragma once

namespace pemo {

class UI;

/// Registers the screens of the bet rebate and its rules.
void registerBetRebateScreens(UI& ui);

}  // namespace pemo
