/*
 * Gathers the share lottery's three add functions behind one call on the registry.
 */
#include "views/treasure/screens.h"

#include "ui/screen_registry.h"
#include "views/treasure/share_lottery.h"

namespace pemo {

void registerTreasureScreens(UI& ui) {
  addLayerTreasureMain(ui);
  addLayerBox(ui);
  addLotteryReceipts(ui);
}

}  // namespace pemo
