#pragma once

#include "ui/context.h"

namespace pemo {

/// Takes the player from the hall into a room and back.
class GameMgr {
 public:
  explicit GameMgr(Context&) {}

  bool isInRoom() const { return false; }
  bool isPortraitGame() const { return false; }
  bool isInGameArc() const { return false; }
};

}  // namespace pemo
