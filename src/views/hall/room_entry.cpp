/*
 * Takes the player into a room in two halves: enter records the choice and asks the server, and
 * netRecv hands the answered request to the game manager. pending_ links the two and holds a value
 * only while this object waits for a reply. The other methods serve the moments around an entry: a
 * wait for turning the phone and an offer to register.
 */
#include "views/hall/room_entry.h"

#include "games/game_mgr.h"
#include "protocol/records/room.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/busy_overlay.h"
#include "ui/ui_mgr.h"

namespace pemo::hall {

void RoomEntry::enter(const GameChoice& game, int roomId) {
  if (user().isAgent()) return screen_.tipText("无法执行该操作");

  GameMgr& games = context().games;
  games.gameType = game.gameType;
  games.roomId = roomId;
  games.jumpPercent = game.jumpPercent;
  games.gameId = game.gameId;

  pending_ = Request{game, roomId};
  // A request that was lost with its connection is never answered.
  context().events.regEvent<event::reconnect_success>(this, &RoomEntry::forgetRequest);
  net().sendSyn(req_enter_room{.room_type_id = roomId}, this, &RoomEntry::netRecv, Busy::yes);
}

void RoomEntry::netRecv(const notify_enter_room_result& reply) {
  // Taking the request out empties pending_, so a second reply finds nothing and is ignored, while
  // the local copy still serves the lines below.
  const auto request = std::exchange(pending_, std::nullopt);
  if (!request) return;

  GameMgr& games = context().games;
  if (reply.result != common_result::common_success) {
    // enter set this before the server had agreed, so a refusal takes it back.
    games.gameType.reset();
    return screen_.tip("tips_game_room_req");
  }
  const GameChoice& game = request->game;
  games.setServerRoomID(reply.room_id);
  games.enterGame(request->roomId, game.gameType, game.subGameType, game.gameId);
}

void RoomEntry::afterTurningPhone(std::function<void()> then) {
  constexpr float kTurnSeconds = 1.8f;
  BusyOverlay& overlay = context().busy.PortraitLoadingUIMgr;
  overlay.show("mjhl", BusyOverlay::Others::close);

  // The overlay goes with this node, and so also when the screen is closed under it.
  Node& wait = screen_.add();
  wait.setCleanupCallback([&overlay] { overlay.closeAll(); });
  wait.runAction(act::sequence({act::delay(kTurnSeconds), act::call([&wait, then] {
                                  wait.removeFromParent();
                                  then();
                                })}));
}

bool RoomEntry::offerRegistration() {
  if (user().isMobileRegist()) return false;
  ui().pushLayer("Layer_reg_giveAwayCoinsGame");
  return true;
}

}  // namespace pemo::hall
