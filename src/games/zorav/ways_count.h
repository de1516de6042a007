#pragma once

#include "games/framework/game_com.h"
#include "rules/zorav/board.h"

namespace pemo::zorav {

/// The number of ways that the board offers. It grows as the columns stop.
class WaysCount {
 public:
  explicit WaysCount(GameCOM& view) : view_(view) {}

  void reset() {
    lastBasicLushu_ = 1;
    view_.node("Text_ddd").show();
    view_.node("Text_lushu").hide();
  }

  /// Takes in the next column that has stopped.
  void countLushu(const Board& board, int col) { show(lastBasicLushu_ *= board.waysIn(col)); }

  /// After a fall. Only a rise is shown.
  void recount(const Board& board) {
    int ways = 1;
    for (int col : kAllColumns) ways *= board.waysIn(col);
    if (ways > std::exchange(lastBasicLushu_, ways)) show(ways);
  }

 private:
  void show(int ways) const {
    view_.node("Text_ddd").hide();
    view_.node("Text_lushu").show();
    view_.setText("Text_lushu", std::to_string(ways));
  }

  GameCOM& view_;
  int lastBasicLushu_ = 1;
};

}  // namespace pemo::zorav
