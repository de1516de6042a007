/*
 * Puts screens under one host node and takes them away again, with a list of weak handles, oldest
 * first, that decides which count as open. A screen, ready-made or from the registry, gets its z,
 * runs `init`, joins the host, runs `viewEnter` and only then is listed and animated. Closing goes
 * the other way: the layer leaves the list first, so lookups no longer find it while its exit
 * animation runs, and its node goes last.
 */
#include "ui/layer_mgr.h"

#include <algorithm>

#include "base/log.h"
#include "engine/stage.h"
#include "services/config/local_str.h"
#include "ui/boxes/boxes.h"
#include "ui/frame_cover.h"
#include "ui/scene_order.h"
#include "ui/screen_registry.h"

namespace pemo {
namespace {

// Both ends count, so the bands that start at 50, 150 and 250 cover 50 to 100, 150 to 200 and 250
// to 300 and never overlap.
constexpr int kBandHeight = 50;

/// Blocks the touches of every screen while one of them pops in or out, for as long as it lives.
/// The action holds it, so it also goes when its layer is removed halfway.
class Shelter {
 public:
  // A node that already stands under the tag is reused, so overlapping animations share one
  // shelter.
  explicit Shelter(Stage& stage) {
    Node& scene = stage.scene();
    node_ = scene.childByTag(SceneChildOrder::uiShelterOrder);
    if (node_) return;
    node_ = scene.addChild(scene.make(), SceneChildOrder::uiShelterOrder,
                           SceneChildOrder::uiShelterOrder);
    node_->setName("ui_shelter").setSwallowsAllTouches(true);
  }
  Shelter(const Shelter&) = delete;
  ~Shelter() { close(); }

  // Called at the end of the animation and again by the destructor, hence the check of the weak
  // handle.
  void close() {
    if (node_) node_->removeFromParent();
  }

 private:
  Weak<Node> node_;
};

/// The shade behind a dialog, if it has one.
Node* veilOf(const UIBase& layer) { return layer.rootAni()->parent()->childByName("veil"); }

}  // namespace

UIBase* LayerMgr::open(std::string_view name, const std::any& argument, Placement placement,
                       uiac animation) {
  auto screen = registry_.make(context_, name, argument);
  if (!screen) {
    // A screen of the server's or of a newer hall that this client does not have.
    context_.boxes.fly.show(context_.texts.get("function_no_open"));
    return nullptr;
  }
  return &open(std::move(screen), placement, animation);
}

UIBase& LayerMgr::open(std::unique_ptr<UIBase> screen, Placement placement, uiac animation) {
  // `nextZ` reads each handle unchecked, so those of layers that are gone must be dropped first.
  std::erase_if(layers_, std::logical_not());
  const bool isRun = placement.bandStart == 0;
  if (isRun) closeAllLayers();

  screen->setZOrder(isRun ? 0 : nextZ(placement.bandStart));
  screen->setSwallowsAllTouches(placement.swallows);
  // The order of the terms matters: `placeRunLayer` is reached only for a run layer outside a
  // game.
  const bool sheltered = !isRun || placement.forGame || placeRunLayer(*screen);
  screen->manager_ = this;
  screen->init();
  if (!placement.forGame) screen->setName(screen->layerName());

  UIBase& layer = host().addChild(std::move(screen));
  // Over a game, what the screen dims must reach past the game's bars.
  veilWholeFrame(layer);
  context_.log.guard(layer.layerName(), [&] { layer.viewEnter(); });
  // Listed after `viewEnter`, so during that hook `holds` is false for the layer and `close` on it
  // does nothing.
  layers_.emplace_back(layer);

  if (animation != uiac::none && !placement.forGame && layer.rootAni()) {
    // The start state is set before the action runs, so that the layer does not show at full size
    // first; `ac2` starts from the layer as it stands.
    if (animation != uiac::ac2) {
      layer.rootAni()->hide().setScale(kPopStartScale);
      if (Node* veil = veilOf(layer)) veil->setOpacity(0);
    }
    animate(layer, animation, sheltered, [&layer] { layer.viewEnterAniDone(); });
  }
  return layer;
}

// One step above the highest layer of the band. With a step of 1 and layers at 0 and 251, band 250
// gives 252 and band 150 gives 151. With no layer open the result is the step alone, whatever the
// band.
int LayerMgr::nextZ(int bandStart) const {
  int base = layers_.empty() ? 0 : bandStart;
  for (const auto& layer : layers_) {
    const int z = layer->zOrder();
    if (z >= bandStart && z <= bandStart + kBandHeight) base = std::max(base, z);
  }
  return base + zStep_;
}

// Needs a layer with a `rootAni`, which both callers check. The shelter closes before `then` runs,
// so what `then` opens can raise its own.
void LayerMgr::animate(UIBase& layer, uiac animation, bool sheltered, std::function<void()> then) {
  const auto shelter = sheltered ? std::make_shared<Shelter>(context_.stage) : nullptr;
  const auto finish = [shelter, then = std::move(then)] {
    if (shelter) shelter->close();
    then();
  };
  if (Node* veil = veilOf(layer)) veil->runAction(veilAction(animation));
  layer.rootAni()->runAction(act::sequence({getUIActionByType(animation), act::call(finish)}));
}

void LayerMgr::popUp(std::string_view name, uiac animation, std::function<void()> next,
                     const std::any& argument) {
  if (UIBase* screen = pushOnTopLayer(name, animation, argument)) {
    screen->setCloseCallback(std::move(next));
  } else if (next) {
    next();
  }
}

void LayerMgr::close(UIBase& layer, uiac animation, std::function<void()> onClosed) {
  // Leaving the list is what makes a close happen once: a second call during the exit animation
  // erases nothing and returns, so `viewExit` does not run again.
  if (std::erase_if(layers_, [&](const auto& listed) { return listed.get() == &layer; }) == 0)
    return;
  layer.unRegAllEvent();
  context_.log.guard(layer.layerName(), [&] { layer.viewExit(); });

  const auto remove = [&layer, onClosed = std::move(onClosed)] {
    layer.removeFromParent();
    if (onClosed) onClosed();
  };
  if (animation == uiac::none || !layer.rootAni()) return remove();
  animate(layer, animation, true, [this, &layer, remove] {
    context_.log.guard(layer.layerName(), [&] { layer.viewExitAniDone(); });
    remove();
  });
}

void LayerMgr::closeLayerByName(std::string_view name, uiac animation,
                                std::function<void()> onClosed) {
  if (UIBase* layer = getLayerByName(name)) return close(*layer, animation, std::move(onClosed));
  context_.log.debug("closeLayerByName fail, can't find the layer of layerName: {}", name);
}

void LayerMgr::closeLayerByObj(const UIBase& layer, uiac animation) {
  closeLayerByName(layer.layerName(), animation);
}

void LayerMgr::closeLayer(uiac animation) {
  if (UIBase* layer = getCurLayer()) return close(*layer, animation);
  context_.log.debug("closeLayer fail, cur layer is nil");
}

void LayerMgr::closeAllLayers() {
  // The count is taken beforehand, so a hook that opens a new layer on each close cannot keep the
  // loop going for ever.
  for (std::size_t left = layers_.size(); left > 0 && getCurLayer(); --left) closeLayer(uiac::none);
}

UIBase* LayerMgr::getCurLayer() const {
  // Steps over the empty handles of layers that went with their parent.
  const auto newest =
      std::find_if(layers_.rbegin(), layers_.rend(), [](const auto& layer) { return layer.get(); });
  return newest == layers_.rend() ? nullptr : newest->get();
}

bool LayerMgr::holds(const UIBase& layer) const {
  return std::ranges::any_of(layers_, [&](const auto& listed) { return listed.get() == &layer; });
}

UIBase* LayerMgr::getLayerByName(std::string_view name) const {
  const auto newest = std::find_if(layers_.rbegin(), layers_.rend(), [name](const auto& layer) {
    return layer && layer->layerName() == name;
  });
  return newest == layers_.rend() ? nullptr : newest->get();
}

int LayerMgr::getTopLayerZorder() const {
  const UIBase* layer = getCurLayer();
  return layer ? layer->zOrder() : 0;
}

}  // namespace pemo
