/*
 * Brings a world into a game room by the network request itself, without the hall's screens.
 * Signing in comes first if needed, then the room is asked for, and an accepted reply starts the
 * game from within its handler.
 */
#include "tests/support/rooms.h"

#include "games/game_mgr.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"

namespace pemo {

void askForRoom(World& world, int roomType) {
  world.toLogin();
  if (world.context().user.getRoleID() == 0) world.toHall();
  Context& context = world.context();
  const SubGame& game =
      *getInnerGameTypeBySubGameType(context.tables.room_tplt.at(roomType).game_type);

  const Tracked asker;
  // Empty until the reply comes, which keeps a refusal apart from no answer yet.
  std::optional<bool> accepted;
  context.net.sendSyn<notify_enter_room_result>(
      req_enter_room{.room_type_id = roomType}, &asker, "enter",
      [&](const notify_enter_room_result& reply) {
        accepted = reply.result == common_result::common_success;
        if (!*accepted) return;
        // The handler runs while `until` below steps the world, so the locals it refers to are
        // still alive.
        context.games.setServerRoomID(reply.room_id);
        context.games.enterGame(roomType, game.family, game.subType, game.gameId);
      });
  world.until([&] { return accepted.has_value(); }, 10, "the room");
  require(*accepted, "room {} was refused", roomType);
  world.settle();
}

void enterRoom(World& world, int roomType) {
  askForRoom(world, roomType);
  require(world.context().games.isInRoom(), "the game of room {} did not start", roomType);
}

}  // namespace pemo
