#pragma once

#include <vector>

#include "protocol/records/rank.h"
#include "ui/screen_part.h"

namespace pemo {

/// The wealth ranking told as a podium: the three richest on panels of their own, `Panel_1` to
/// `Panel_3`, and the player's own line in `Panel_4`. It draws into a board that holds them.
class RankPodium : public ScreenPart {
 public:
  RankPodium(UIBase& screen, Node& board) : ScreenPart(screen), board_(board) {}

  /// A place without a player leaves its panel hidden; a touch on a panel opens that player's card.
  void showTopThree(const std::vector<rank_item>& rows);
  /// The player's head, name and coins; an agent on the list also sees the place.
  void showOwnLine(const std::vector<rank_item>& rows);

 private:
  Node& board_;
};

}  // namespace pemo
