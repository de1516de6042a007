#pragma once

#include <optional>

#include "games/framework/game_com.h"

namespace pemo {

/// Says that the table is waiting for players.
class UIGameWait final : public GameCOM {
 public:
  using GameCOM::GameCOM;

  void onCreate() override { loadLayoutByPath("res/game/common/game_wait"); }
  /// Animates the dots. After `seconds` it posts `onGameReady` and removes itself.
  void run(std::optional<float> seconds);
};

}  // namespace pemo
