#pragma once

#include "games/zorav/board_effects.h"
#include "games/zorav/multiplier_display.h"
#include "games/zorav/reels.h"
#include "games/zorav/ways_count.h"
#include "games/zorav/win_display.h"

namespace pemo::zorav {

/// The pieces of the main layout on which a spin is shown.
struct BoardView {
  explicit BoardView(GameCOM& view) : view(view) {}

  GameCOM& view;
  Reels reels{view};
  BoardEffects effects{view};
  WinDisplay win{view};
  MultiplierDisplay multiplier{view};
  WaysCount ways{view};
};

}  // namespace pemo::zorav
