#include "games/game_list.h"

#include "games/game_mgr.h"
#include "games/queen/queen_scene.h"
#include "games/zorav/game_main.h"

namespace pemo {

void addGames(GameMgr& games) {
  // One line for each game: games.add<MainClass>("tag");
  games.add<queen::QueenScene>("queen");
  games.add<zorav::GameMain>("zorav");
}

}  // namespace pemo
