/*
 * Adds the widgets layout straight to the login scene, with no screen behind it, and fills its
 * account field, leaving the shooting to the caller.
 */
#include "engine/stage.h"
#include "tests/scenes/scene.h"
#include "ui/common_func.h"

namespace pemo {

Scenes widgetsScenes() {
  return {{"widgets", [](World& world, const Shoot&) {
             world.toLogin();
             Stage& stage = world.app().stage;
             stage.scene().addChild(CommonFunc::loadWidgetByName(stage, "res/layouts/widgets"),
                                    100);
             world.fill("account", "快乐玩家 Pemo");
           }}};
}

}  // namespace pemo
