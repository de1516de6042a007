#pragma once

#include "games/queen/queen_component.h"

namespace pemo::queen {

/// The player's head, name and balance. In a room the server's pushes keep the balance; on a
/// challenge card the slot keeps it itself.
class PlayerCorner final : public QueenComponent {
 public:
  enum class Count { up, atOnce };

  explicit PlayerCorner(SceneRefs scene);

  bool isOnCard() const;
  void setBalance(std::int64_t balance);
  /// Shows the total bet going, ahead of the server's word.
  void takeStake();
  /// Shows the win of the spin, or of the whole free game, arriving.
  void creditWin(Count count);
  /// Tells the player once that the challenge is finished. True if it did so now.
  bool checkQueenFinish();
  void leave();

 private:
  void floatMoney(std::int64_t amount);
};

}  // namespace pemo::queen
