/*
 * Runs a bare card table inside the real game manager. Entering registers the game, asks the
 * sandbox for its room and returns the running instance; players then arrive as messages pushed by
 * the server, and cards are dealt straight onto the chairs.
 */
#include "tests/support/seat_game.h"

#include "games/framework/audio_base.h"
#include "games/game_mgr.h"
#include "ui/frame_cover.h"

namespace pemo::seat_game {

NDHandCard& UIPlayer::deal(int chair) {
  constexpr float kInterval = 44;
  const Vec2 head = getHeadByChairID(chair).getPos();
  // Cards go towards the middle: 150 to the right of a head in the left half, 220 to the left of
  // any other.
  const bool onTheLeft = head.x < getRoot().getMidPos().x;
  NDHandCard& hand = addChild(addHand(chair, PokerDef::faceDownCards<3>(), kInterval));
  hand.setScale(chair == 1 ? 1.2f : 0.8f)
      .setPosition(head + Vec2{onTheLeft ? 150.0f : -220.0f, -20});
  COM<AudioBase>().playDeal();
  return hand;
}

std::vector<std::string> GameMain::preloadPlist() const {
  return {std::string(NDPoker::kCommonSheet)};
}

void GameMain::onCreate() {
  coverFrame(createCOM<UIPlayer>().findNode("bg"));
  loadGameTop();
  post(game_event::onEnterRoom{});
}

GameMain& enter(World& world) {
  world.toLogin();
  GameMgr& games = world.context().games;
  // Registered before the room is entered, because the reply to that starts the game.
  games.add<GameMain>("zjh");
  enterRoom(world, kRoom);
  return dynamic_cast<GameMain&>(games.getCurGame());
}

void announce(World& world, RoleId id, int seat, std::string name) {
  // Odd ids are men and even ones women, which also picks the photo: id 7 gives "1008", id 10
  // gives "2003". Money grows with the seat, so seat 1 holds 559'200.
  const bool isMan = id % 2 == 1;
  world.server().push(
      notify_role_enter{.role = {.role_id = id,
                                 .nickname = std::move(name),
                                 .money = 186'400 * (seat + 2),
                                 .head_photo = std::to_string((isMan ? 1001 : 2001) + id % 8),
                                 .gender = isMan ? sex::man : sex::woman},
                        .pos = seat});
  world.step(0.1);
}

}  // namespace pemo::seat_game
