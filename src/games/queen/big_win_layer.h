#pragma once

#include <functional>

#include "games/queen/queen_component.h"

namespace pemo::queen {

class ControlBar;
class QueenScrollNum;

/// The celebration of a big win. It closes by itself in auto play and in a free game, and at a
/// touch in any game.
class BigWinLayer final : public QueenComponent {
 public:
  enum class ClosedBy { time, touch };

  /// `onClosed` runs once for each celebration.
  BigWinLayer(SceneRefs scene, ControlBar& controls, std::function<void(ClosedBy)> onClosed);

  /// Celebrates the win of the spin on show.
  void playBigWinAni(BigWin tier);

 private:
  void showBigWinCoin(float seconds);
  void playSecondFanfare();
  void skip();
  void close(ClosedBy cause);

  std::function<void(ClosedBy)> onClosed_;
  Node& layer_;
  Node& tapLayer_;
  QueenScrollNum& bigWinScore_;
  std::optional<EffectId> bigWinEffectId_;
};

}  // namespace pemo::queen
