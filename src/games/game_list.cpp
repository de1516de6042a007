#include "games/game_list.h"

#include "games/game_mgr.h"

namespace pemo {

void addGames([[maybe_unused]] GameMgr& games) {
  // One line for each game: games.add<MainClass>("tag");
}

}  // namespace pemo
