/*
 * Registers both sign-in screens, and the two rule pages under the names by which the 28-day
 * screen opens them.
 */
#include "views/activity/sign_in/screens.h"

#include "ui/screen_registry.h"
#include "ui/widgets/rules_page.h"

namespace pemo {

void registerSignInScreens(UI& ui) {
  addLayerDaySignIn(ui);
  addLayerSignIn(ui);
  ui.add<RulesPage, WidgetName>("layerZunxiangRule", {"layer_zunxiang_rule"});
  ui.add<RulesPage, WidgetName>("layerZunxiangVipRule", {"layer_zunxiang_viprule"});
}

}  // namespace pemo
