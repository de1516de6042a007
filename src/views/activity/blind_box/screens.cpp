/*
 * Adds the blind box's main, act and result screens through their own functions, and its rules
 * page directly.
 */
#include "views/activity/blind_box/screens.h"

#include "ui/screen_registry.h"
#include "ui/widgets/rules_page.h"

namespace pemo {

void registerBlindBoxScreens(UI& ui) {
  addLayerBlindBoxMain(ui);
  addLayerBlindBoxAct(ui);
  addLayerBlindBoxResult(ui);
  ui.add<RulesPage, WidgetName>("layer_SurpBlindBoxRule", {"layer_SurpBlindBoxRule"});
}

}  // namespace pemo
