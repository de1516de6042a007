#pragma once

#include "games/zorav/config.h"

namespace pemo::zorav {

class ZoravQuickCol;

/// The panel that spins in place of the column reels during a paid turbo spin. The reels stop
/// unseen meanwhile, and get the screen back when the first of its legs ends after the result.
class ZoravQuickRoll {
 public:
  ZoravQuickRoll(Node& panel, Node& reelPanel, RandomSource& random);

  /// Shows the board that is about to be spun away.
  void initRoll(const Board& board);
  /// Ignored while it spins.
  void roll();
  void stopRoll() { isgetresult_ = true; }

 private:
  void endLeg(ZoravQuickCol& column);
  void endRoll();

  Node& panel_;
  Node& reelPanel_;
  RandomSource& random_;
  PerColumn<ZoravQuickCol*> colArr_;
  bool isScroll_ = false;
  bool isgetresult_ = false;
};

}  // namespace pemo::zorav
