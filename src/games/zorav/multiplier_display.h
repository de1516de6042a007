#pragma once

#include "engine/widgets/label.h"
#include "games/framework/game_com.h"
#include "rules/zorav/cascade.h"

namespace pemo::zorav {

/// The multiplier: a drum for paid spins, one for free games, and its pop over the board.
class MultiplierDisplay {
 public:
  explicit MultiplierDisplay(GameCOM& view);

  /// The multiplier with which a spin starts.
  Multiplier first(bool freeGame) const { return freeGame ? winTimesFree_ : kPaidMultiplier; }
  /// A cascade has been paid at `winTimes`.
  void timesSum(int winTimes);
  /// Rolls on to `sum`, which a free game keeps for its next spin.
  void winTimesAnimation(int sum, bool freeGame);
  /// For a new spin. The free game's drum stays as it is.
  void resetWinTimesAniamtion();
  void resetFreeGame();

 private:
  struct Drum {
    Node& base;        ///< The first multiplier.
    Node& pattern;     ///< Of the labels that follow it.
    Weak<Label> next;  ///< The latest of those.
  };

  Node& flash();

  GameCOM& view_;
  Drum paid_;
  Drum free_;
  Multiplier winTimesFree_ = kFreeMultiplier;
};

}  // namespace pemo::zorav
