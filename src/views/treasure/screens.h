#pragma once

namespace pemo {

class UI;

/// Registers the screens of the share lottery, its draw, receipts and entries.
void registerTreasureScreens(UI& ui);

}  // namespace pemo
