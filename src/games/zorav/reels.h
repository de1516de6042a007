#pragma once

#include "games/framework/game_com.h"
#include "games/zorav/config.h"
#include "games/zorav/quick_roll.h"
#include "rules/zorav/cascade.h"

namespace pemo::zorav {

/// The six column reels and the top reel, with the board that they show or are about to.
class Reels {
 public:
  explicit Reels(GameCOM& view);

  const Board& board() const { return board_; }
  /// Changes no picture yet: stops and falls take their keys from here.
  void setBoard(const Board& board) { board_ = board; }
  KeyList keys(int col) const;
  KeyList topKeys() const;

  UIXBRoll& column(int col) const { return *uiRolls_[col]; }
  UIXBRoll& top() const { return *xbRoll_; }

  /// Starts the reels one after another, or in turbo all at once behind the quick-spin panel.
  Task startRoll(bool turbo, bool freeGame);
  /// Lets the quick-spin panel end, and waits until every reel has started.
  Task readyToStop();

  /// Shades the whole board, for suspense, but for a column that is lit.
  void dim(bool dimmed);
  void light(int col, bool lit);

  /// Shades the board briefly, but for the winners, and then changes them or takes them out.
  void take(const Cascade& cascade);
  Task fall(Cascade cascade);
  /// The teaser's fall: first what stays in view, and later what comes in.
  Task fallStaying(Cascade cascade);
  Task fallIncoming(Cascade cascade);
  /// Pulses the scatters.
  void playFreeBoom();

 private:
  std::vector<UIXBRoll*> all() const;
  void drawFillers();
  void take(const Hit& hit);

  GameCOM& view_;
  Board board_ = firstBoard();
  PerColumn<KeyList> fillers_;
  PerColumn<std::unique_ptr<UIXBRoll>> uiRolls_;
  std::unique_ptr<UIXBRoll> xbRoll_;
  ZoravQuickRoll quickRoll_;
  bool isStartRollsDone_ = false;
};

}  // namespace pemo::zorav
