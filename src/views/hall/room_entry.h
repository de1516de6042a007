#pragma once

#include <optional>

#include "services/config/public_data.h"
#include "ui/screen_part.h"

namespace pemo {

struct notify_enter_room_result;

namespace hall {

/// A game that the player has picked.
struct GameChoice {
  InnerGameType gameType = InnerGameType::arc;
  std::optional<int> subGameType;
  std::optional<float> jumpPercent;  ///< Where the game list stood, to come back to.
  int gameId = 0;
};

/// Asks the server for a room, and hands it to the game manager.
class RoomEntry final : public ScreenPart {
 public:
  using ScreenPart::ScreenPart;

  /// Refuses an agent.
  void enter(const GameChoice& game, int roomId);
  /// Asks the player to turn the phone, and calls back when there has been time for that.
  void afterTurningPhone(std::function<void()> then);
  /// For a player who is short of coins: offers a guest the coins for registering. False for
  /// anyone else.
  bool offerRegistration();

 private:
  struct Request {
    GameChoice game;
    int roomId;
  };

  void netRecv(const notify_enter_room_result& reply);
  void forgetRequest() { pending_.reset(); }

  std::optional<Request> pending_;  ///< Other screens' entries get the same kind of reply.
};

}  // namespace hall
}  // namespace pemo
