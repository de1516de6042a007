/*
 * Connects a table's menu buttons to the game manager and to the rule and settings screens. The
 * exit button closes the game, asks the server to let the player leave, or asks the player first,
 * depending on the room and on whether the player is in the game.
 */
#include "games/framework/ui_game_top.h"

#include "games/framework/da_game_base.h"
#include "games/framework/ui_game_rule.h"
#include "games/framework/ui_game_setting.h"
#include "games/game_mgr.h"
#include "ui/boxes/boxes.h"

namespace pemo {

void UIGameTop::onCreate() {
  loadOwnOrCommonLayout("LayerTop", "game_top");
  if (Node* more = optionalNode("Panel_More")) {
    const auto hideMore = [more] { more->hide(); };
    hideMore();
    onClick("Panel_More", hideMore);
    on<game_event::onEnterRoom>(hideMore);
  }
  offer("Button_More", [this] { node("Panel_More").show(); });
  offer("Button_Rule", [this] { open(getScene().package().UIRule, component<UIGameRule>); });
  offer("Button_Options",
        [this] { open(getScene().package().UISetting, component<UIGameSetting>); });
  offer("Button_Change", [this] { games().reqChangeRoom(); });
  offer("Button_Exit", [this] { exit(); });
  offer("Button_Task", [] {});
}

void UIGameTop::reqLeaveRoom() const { games().reqLeaveRoom(); }

void UIGameTop::exit() const {
  if (!games().isCreateRoom(games().getRoomType())) return games().closeGame();
  const DAPlayerBase* self = COM<DAGameBase>().getSelfPlayer();
  // Without an own player in the game there is nothing to confirm, so the request goes out at
  // once.
  if (!self || !self->isInGame()) return reqLeaveRoom();
  // The box belongs to the context and can outlast this menu, so the answer is tied to the menu's
  // life.
  context().boxes.box.showDefaultUI("游戏中,是否退出游戏", whileAlive(*this, [this](bool sure) {
                                      if (sure) reqLeaveRoom();
                                    }));
}

void UIGameTop::open(ComponentMaker own, ComponentMaker common) const {
  addCOM((own ? own : common)(getScene())).playShowAni();
}

}  // namespace pemo
