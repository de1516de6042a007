#pragma once

#include "games/queen/queen_component.h"

namespace pemo {
class ClipPlayer;
}

namespace pemo::queen {

/// The multiplier ladder over the reels, and the queen, who cheers as it climbs. `step` is the
/// number of a spin's winning cascade, from 1.
class MultiplierDisplay final : public QueenComponent {
 public:
  explicit MultiplierDisplay(SceneRefs scene);

  /// Shows the ladder of the game that begins, normal or free, at its first step.
  void showLadder();
  /// As the winners of a cascade burst.
  void cannonPopAction(int step);
  /// As they go: on to the next step.
  void levelUp(int step);
  /// At the end of a spin: back to the first step, if it has been left.
  void reset();

 private:
  std::string stepName(int step) const;
  void move(int from, int to);
  void changeQueenAniStatue(std::string_view reaction);

  ClipPlayer& multiAni_;
  ClipPlayer& queenAni_;
  int step_ = 1;
};

}  // namespace pemo::queen
