#pragma once

#include "games/zorav/board_view.h"

namespace pemo::zorav {

/// Plays `run` to its end on the stopped reels, and leaves the spin's win on the bar.
Task showCascades(BoardView& board, CascadeRun& run);

}  // namespace pemo::zorav
