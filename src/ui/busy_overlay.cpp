/*
 * Keeps a list of waits and shows a full-screen panel with a spinner as long as the list has
 * entries. The first `show` builds the panel in the scene; later ones reuse it, because closing
 * only hides it.
 */
#include "ui/busy_overlay.h"

#include <algorithm>

#include "engine/clips/clip_player.h"
#include "engine/stage.h"
#include "ui/scene_order.h"

namespace pemo {

void BusyOverlay::show(WaitId id, Others others) {
  // Earlier waits are dropped without hiding the panel, so a looping spinner runs on undisturbed.
  if (others == Others::close) ids_.clear();
  ids_.push_back(std::move(id));
  if (!panel_) build();
  // A looping clip starts only when the panel was hidden, or each further wait would make it jump
  // back. `build` leaves the panel hidden, so the first `show` gets here too.
  if (!panel_->isVisible() || !look_.loops)
    spinner_->setAnimation(0, look_.clip, look_.loops ? Loop::yes : Loop::no);
  panel_->show();
}

void BusyOverlay::build() {
  Node& scene = stage_.scene();
  panel_ = scene.addChild(scene.make(), look_.z, look_.z);
  panel_->setName(look_.name).fillScreen().setSwallowsAllTouches(true).hide();
  spinner_ = panel_->add<ClipPlayer>(look_.clipFile);
  spinner_->setName(look_.spinnerName)
      .setPosition(panel_->getMidPos())
      .setFollow({.position = kCentre});
  spinner_->setTimeScale(look_.timeScale);
}

// Listings are counted: an id shown twice needs two closes before the panel goes. An unknown id
// changes nothing.
void BusyOverlay::close(const WaitId& id) {
  const auto listed = std::ranges::find(ids_, id);
  if (listed == ids_.end()) return;
  ids_.erase(listed);
  if (ids_.empty()) closeAll();
}

void BusyOverlay::closeAll() {
  ids_.clear();
  if (panel_) panel_->hide();
}

bool BusyOverlay::findId(const WaitId& id) const {
  return std::ranges::find(ids_, id) != ids_.end();
}

// The looks hold string views, which is fine for literals; text built at run time would have to
// outlive the overlay.
BusyOverlays::BusyOverlays(Stage& stage)
    : LoadingUIMgr(stage, {.z = SceneChildOrder::loadingUIOrder,
                           .name = "LoadingUIMgr",
                           .spinnerName = "loading_ani",
                           .clipFile = "res/common/jiazai.json",
                           .clip = "animation"}),
      LoginLoadingUIMgr(stage, {.z = SceneChildOrder::loginloadingUIOrder,
                                .name = "LoginLoadingUIMgr",
                                .spinnerName = "loading_ani",
                                .clipFile = "res/common/plaza_ani_loading2.json",
                                .clip = "idle"}),
      PortraitLoadingUIMgr(stage, {.z = SceneChildOrder::PortraitUIOrder,
                                   .name = "PortraitLoadingUIMgr",
                                   .spinnerName = "loading_ani2",
                                   .clipFile = "res/hall/main/ani/portrait_indicator.json",
                                   .clip = "left",
                                   .loops = false,
                                   .timeScale = 0.8f}) {}

}  // namespace pemo
