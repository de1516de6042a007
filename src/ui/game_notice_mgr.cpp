/*
 * Makes the marquee on demand through the screen registry, puts it in the scene and tracks it
 * there, so that at most one is up.
 */
#include "ui/game_notice_mgr.h"

#include "engine/stage.h"
#include "services/events/msg_event.h"
#include "ui/scene_order.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"

namespace pemo {

void GameNoticeMgr::show() {
  if (marquee_) return;
  auto marquee = context_.ui.registry().make(context_, "LayerHallNotice");
  if (!marquee) return;
  marquee->init();
  marquee->viewEnter();
  marquee->setName("game_notice");
  marquee_ = context_.stage.scene().addChild(std::move(marquee), SceneChildOrder::gameNotice,
                                             SceneChildOrder::gameNotice);
}

void GameNoticeMgr::close() {
  if (!marquee_) return;
  marquee_->viewExit();
  marquee_->removeFromParent();
}

void GameNoticeMgr::addNotice(const event::sys_broadcast_msg& notice) {
  // The marquee must exist before the event goes out, or it could not receive this line.
  show();
  context_.events.sendEvent(notice);
}

}  // namespace pemo
