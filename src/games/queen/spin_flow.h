#pragma once

#include "games/queen/big_win_layer.h"
#include "games/queen/control_bar.h"
#include "games/queen/free_game.h"
#include "games/queen/multiplier_display.h"
#include "games/queen/player_corner.h"
#include "games/queen/queen_roll.h"
#include "games/queen/win_display.h"

namespace pemo::queen {

/// The course of play: a spin's request, its result, its cascades, and what follows it.
class SpinFlow final : public QueenComponent {
 public:
  /// `sendSpin` sends the request for the state's bet.
  SpinFlow(SceneRefs scene, std::function<void()> sendSpin);

  /// Takes over the bets and the balance, and resumes a free game that the server holds.
  void applyInfo(const notify_queen_info& info);
  void receiveResult(const notify_queen_spin_result& result);
  /// Gives up the spin whose result is awaited. What came of it is left to the next info.
  void abandonSpin();
  void leave() { player_.leave(); }

 private:
  void resumeFreeGame(const notify_queen_info& info);
  void requestSpin();
  void refuseSpin();
  /// Presents the winning cascade of that number, from 1, or else ends the spin.
  void calculateScore(int step);
  void stopRollEnd();
  void endPaidSpin();
  void endFreeSpin();
  bool celebrate();
  void afterBigWin(BigWinLayer::ClosedBy cause);
  void creditWin(PlayerCorner::Count count);
  void goOnFreely();
  /// The next spin where one follows by itself; otherwise the player's turn.
  void goOn();
  void goOnAfter(float seconds);

  std::function<void()> sendSpin_;
  PlayerCorner player_;
  WinDisplay wins_;
  MultiplierDisplay multiplier_;
  QueenRoll reels_;
  ControlBar controls_;
  BigWinLayer bigWin_;
  FreeGame freeGame_;

  bool isScroll_ = false;  ///< From a spin's request to the end of its cascades.
  bool startedInAuto_ = false;
  bool lostFreeSpin_ = false;
  Outcome outcome_;
};

}  // namespace pemo::queen
