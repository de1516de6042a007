#pragma once

namespace pemo {

class GameMgr;

/// Registers every game whose code the client carries.
void addGames(GameMgr& games);

}  // namespace pemo
