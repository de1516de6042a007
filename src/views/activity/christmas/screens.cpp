/*
 * Fills the UI registry with the event's four screens, three through their own add functions and
 * the rules page directly as a shared RulesPage, and tests whether a portrait game room is open.
 */
#include "views/activity/christmas/screens.h"

#include "games/game_mgr.h"
#include "ui/screen_registry.h"
#include "ui/widgets/rules_page.h"

namespace pemo {

void registerChristmasScreens(UI& ui) {
  addLayerChristmasYearMain(ui);
  ui.add<RulesPage, WidgetName>("layerChristmasYearRule", {"layer_christmasYearRule2"});
  addLayerChristmasYearResult(ui);
  addLayerChristmasYearGet(ui);
}

bool isOverPortraitGame(const Context& context) {
  return context.games.isInRoom() && context.games.isPortraitGame();
}

}  // namespace pemo
