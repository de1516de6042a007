#pragma once

#include "games/framework/da_game_base.h"
#include "games/framework/seats/ui_player_base.h"
#include "tests/support/rooms.h"

/// A bare card table for five, which shows the framework's seats and common screens.
namespace pemo::seat_game {

inline constexpr int kRoom = 111;

class DAPlayer final : public DAPlayerBase {
 public:
  using DAPlayerBase::DAPlayerBase;
  void onReset() override {}
};

class DAGame final : public DAGameBase {
 public:
  using DAGameBase::DAGameBase;

 private:
  std::unique_ptr<DAPlayerBase> makePlayer() const override {
    return std::make_unique<DAPlayer>(context());
  }
};

class UIPlayer final : public UIPlayerBase {
 public:
  using UIPlayerBase::UIPlayerBase;

  /// Lays three cards face down in front of a chair.
  NDHandCard& deal(int chair);
};

class GameMain : public GameBase {
 public:
  using GameBase::GameBase;

  GamePackage package() const override { return {.DAGame = component<DAGame>}; }
  std::vector<std::string> preloadPlist() const override;
  void onCreate() override;
};

/// Enters the table. The own player has seat 1.
GameMain& enter(World& world);
/// Has the server announce a player.
void announce(World& world, RoleId id, int seat, std::string name = "清风明月");

}  // namespace pemo::seat_game
