/*
 * Puts scene nodes into the stage's scene and decides where each manager's layers hang. `UIMgr`
 * closes its layers and drops its old scene before it adds the next, while the layers of
 * `UIGlobalMgr` hang beside the scene nodes and so outlive them.
 */
#include "ui/ui_mgr.h"

#include "engine/stage.h"
#include "ui/scene_order.h"

namespace pemo {
namespace {

Node& addSceneNode(Stage& stage, std::string_view name) {
  Node& scene = stage.scene();
  return scene.addChild(scene.make(), SceneChildOrder::sceneOrder, SceneChildOrder::sceneOrder)
      .setName(name)
      .fillScreen()
      .setSwallowsAllTouches(true);
}

}  // namespace

Node& UIMgr::runScene(std::string_view name) {
  closeAllScenes();
  scene_ = addSceneNode(context().stage, name);
  return *scene_;
}

void UIMgr::closeAllScenes() {
  closeAllLayers();
  if (scene_) scene_->removeFromParent();
}

// The pointer is weak, so once the scene's node is gone this falls back to the stage's scene.
Node& UIMgr::host() const { return scene_ ? *scene_ : context().stage.scene(); }

Node& UIGlobalMgr::runScene(std::string_view name) {
  closeAllScenes();
  return addSceneNode(context().stage, name);
}

Node& UIGlobalMgr::host() const { return context().stage.scene(); }

bool UIGlobalMgr::placeRunLayer(UIBase& layer) const {
  layer.setZOrder(SceneChildOrder::huodongOrder)
      .setTag(SceneChildOrder::huodongOrder)
      .setSwallowsAllTouches(true);
  return false;
}

}  // namespace pemo
