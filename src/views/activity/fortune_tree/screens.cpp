/*
 * Puts the seven fortune tree screens into the UI's registry, one call for each, from main page to
 * help.
 */
#include "views/activity/fortune_tree/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerFortuneTreeScreens(UI& ui) {
  addLayerFortuneTreeMain(ui);
  addLayerFortuneTreeTaskWater(ui);
  addLayerFortuneTreeTaskFertilizer(ui);
  addLayerFortuneTreeAlert(ui);
  addLayerFortuneTreeInvite(ui);
  addLayerFortuneTreeRank(ui);
  addLayerFortuneTreeHelp(ui);
}

}  // namespace pemo
