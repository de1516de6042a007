/*
 * Connects the server messages common to all games with what the components hear. For each one the
 * data step in `DAGameBase` runs first, and its result reaches the view step here, which posts
 * game events.
 */
#include "games/framework/da_game_base.h"
#include "games/framework/game_base.h"
#include "games/game_mgr.h"
#include "protocol/records/role.h"
#include "protocol/records/room.h"
#include "ui/boxes/boxes.h"

namespace pemo {

void GameBase::regBaseNetEvents() {
  regNetEvent(&DAGameBase::onRoleEnter, &GameBase::onRoleEnter);
  regNetEvent(&DAGameBase::onLeaveRoom, &GameBase::onLeaveRoom);
  regNetEvent(&DAGameBase::onRolePrepare, &GameBase::onRolePrepare);
  regNetEvent(&DAGameBase::onChangeRoomResult, &GameBase::onChangeRoomResult);
  regNetEvent(&DAGameBase::onRoomRolesMoney, &GameBase::onRoomRolesMoney);
  regNetEvent(&DAGameBase::onMoneyUpdate, &GameBase::onMoneyUpdate);
}

void GameBase::onRoleEnter(const notify_role_enter&, DAPlayerBase* player) {
  if (player) post(game_event::onPlayerJoin{*player});
}

void GameBase::onLeaveRoom(const notify_leave_room&, const std::unique_ptr<DAPlayerBase>& player) {
  // The player has already left the table and is freed once this step returns, so a handler must
  // not keep the reference.
  if (player) post(game_event::onPlayerLeave{*player});
}

void GameBase::onRolePrepare(const notify_role_prepare&, DAPlayerBase* player) {
  if (!player) return;
  post(game_event::onPlayerReady{*player});
  post(game_event::onGameReady{});
  // Whoever gets ready ends the wait, not only the own player.
  removeGameWait();
}

void GameBase::onChangeRoomResult(const notify_change_room_result& reply) {
  if (reply.result != common_result::common_success) return context_.boxes.fly.show("换桌失败");
  // Old coroutines end before the room id changes and the event goes out, so those that handlers
  // of `onChangeRoom` start are not ended with them.
  clearAllCo();
  context_.games.setServerRoomID(reply.room_id);
  post(game_event::onChangeRoom{});
}

}  // namespace pemo
