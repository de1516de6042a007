/*
 * Registers the hall's screens by calling the add function of each.
 */
#include "views/hall/screens.h"

namespace pemo {

void registerHallScreens(UI& ui) {
  addLayerHallMain(ui);
  addLayerHallMainSecondGame(ui);
  addLayerHallNotice(ui);
  addLayerGuide(ui);
}

}  // namespace pemo
