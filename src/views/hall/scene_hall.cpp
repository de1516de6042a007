/*
 * Brings up the hall's scene, then its main screen, then the notices, and does the same after a
 * broken connection from the callback of a message.
 */
#include "views/hall/scene_hall.h"

#include "services/config/local_str.h"
#include "ui/boxes/boxes.h"
#include "ui/game_notice_mgr.h"
#include "ui/ui_mgr.h"

namespace pemo::hall {

void enter(Context& context) {
  context.ui.runScene(SceneHall);
  context.ui.pushUnderTopLayer("LayerHallMain");
  context.notice.show();
}

void reconnectSuccessRecv(Context& context) {
  context.boxes.tips.show(context.texts.get("game_by_net_close_tips"),
                          [&context] { enter(context); });
}

}  // namespace pemo::hall
