/*
 * Ties each moment of the slot to the name of a sound or a piece of music, which playSound and
 * playMusic of the base class take. Methods that return a Stop pass on what playSound gave them,
 * and the void ones drop it.
 */
#pragma once

#include "games/framework/audio_base.h"

namespace pemo::zorav {

/// Names every sound of the slot.
class Audio final : public AudioBase {
 public:
  using AudioBase::AudioBase;

  void onCreate() override { playBackground(); }

  void playBackground() const { playMusic("background"); }
  // Nothing here switches back by itself, so whoever ends the free game has to ask for
  // playBackground again.
  void playFreeBackground() const { playMusic("freeBg"); }

  void playBtnStart() const { playSound("btn_start"); }
  void playBtnStop() const { playSound("nosound"); }
  void playBuyGame() const { playSound("btn_buygame"); }
  void playBuyGameInfo() const { playSound("btn_buygame_cancel"); }

  void playStopRoll() const;
  void playQuickStop() const { playSound("quickstop"); }
  /// While a column stops slowly.
  Stop playFreeRoll() const { return playSound("freeRoll"); }
  void playHeartBeat() const { playSound("heaerBeat"); }
  void playWild() const { playSound("wild"); }
  void playFreeIcon() const { playSound("freeIcon"); }

  void playClean1() const { playSound("clean1"); }
  void playClean2() const { playSound("clean2"); }
  /// A silver symbol turns gold.
  void playDudu() const { playSound("dududu_0"); }
  /// The multiplier rises.
  void playShengji() const { playSound("shengji"); }
  void playAddSorce() const { playSound("dududu"); }
  Stop playTotalWin() const { return playSound("totalwin"); }

  Stop playBigWins(int level = 1) const;
  void playBigWinsBom() const { playSound("bigwin_bom"); }
};

}  // namespace pemo::zorav
