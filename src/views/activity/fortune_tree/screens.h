#pragma once

namespace pemo {

class UI;

/// Registers the screens of the fortune tree.
void registerFortuneTreeScreens(UI& ui);

void addLayerFortuneTreeMain(UI& ui);
void addLayerFortuneTreeTaskWater(UI& ui);
void addLayerFortuneTreeTaskFertilizer(UI& ui);
void addLayerFortuneTreeAlert(UI& ui);
void addLayerFortuneTreeInvite(UI& ui);
void addLayerFortuneTreeRank(UI& ui);
void addLayerFortuneTreeHelp(UI& ui);

}  // namespace pemo
