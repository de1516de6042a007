#pragma once

#include "games/framework/game_com.h"

namespace pemo {

/// The developers' panel, which a game's `UIDebug` extends. It exists only with `GAME_DEBUG`.
class UIDebugBase : public GameCOM {
 public:
  using GameCOM::GameCOM;

  void onCreateBase() final;
  void flushRoomID();
  /// Seats a made-up player; the one on chair 1 has the own role id.
  DAPlayerBase& addPlayer(int chair);

 protected:
  /// Runs once the panel stands, before `onCreate`.
  virtual void init() {}

 private:
  void sendCommand();
};

}  // namespace pemo
