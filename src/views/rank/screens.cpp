/*
 * Registers the wealth and bet ranking screens by handing the same `UI` to both.
 */
#include "views/rank/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerRankScreens(UI& ui) {
  addLayerRank(ui);
  addLayerRankLh(ui);
}

}  // namespace pemo
