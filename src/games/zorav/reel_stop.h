#pragma once

#include "games/zorav/board_view.h"

namespace pemo::zorav {

/// Brings the spinning reels to rest on their board, once.
class ReelStop {
 public:
  explicit ReelStop(BoardView& board) : board_(board), reels_(board.reels), view_(board.view) {}

  Task quick();
  /// Column by column, and slowly once a single scatter is missing. Stop cuts it short.
  Task staggered();

 private:
  bool stopPressed() const;
  /// Gives the column from which the reels stop slowly, which may lie beyond the last.
  int scheduleStops();
  void quickStopRest();
  Task anticipate(int firstColumn);
  Task stopSlowly(int col);

  UIXBRoll::Callback onTopLanded();
  UIXBRoll::Callback onColumnLanded();
  void landNextColumn();
  void announce(const Placed& symbol);
  Wait untilLanded(int columns) const;

  BoardView& board_;
  Reels& reels_;
  GameCOM& view_;
  int landed_ = 0;  ///< Columns count as landed from the left, whichever reel reports.
  bool topLanded_ = false;
  bool hurried_ = false;
  bool teasing_ = false;
};

}  // namespace pemo::zorav
