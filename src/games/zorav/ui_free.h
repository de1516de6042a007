#pragma once

#include <cstdint>

#include "games/framework/audio_base.h"

namespace pemo::zorav {

/// Frames a free game: its start screen, counter, score panel, extra-spins banner and summary.
class UIFree final : public GameCOM {
 public:
  using GameCOM::GameCOM;

  void onCreate() override;

  /// Enters free mode, and waits for the player's tap.
  void showStartFree(int freeTimes);
  void showGotFree(int gotFreeTimes);
  /// Leaves free mode, counts the total up and waits for the player's tap.
  void showOverFree();
  void flushFreeScore(std::int64_t totalFreeScore, std::int64_t freeScore);

 private:
  void begin();
  void end();
  /// Shows one of the start screen, the banner and the summary.
  Node& showOnly(std::string_view screen);
  void showFreeAmount(int amount);
  void onStartSpin();

  ClipPlayer* freeInSkel_ = nullptr;
  ClipPlayer* freeOutSkel_ = nullptr;
  AudioBase::Stop stopWinSound_;
};

}  // namespace pemo::zorav
