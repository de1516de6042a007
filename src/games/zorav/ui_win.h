#pragma once

#include <cstdint>

#include "games/framework/audio_base.h"

namespace pemo::zorav {

/// The big-win overlay. A tap skips its count-up, and a later one closes it early.
class UIWin final : public GameCOM {
 public:
  using GameCOM::GameCOM;

  void onCreate() override;
  /// Climbs to `bigWinLevel` (1 to 3) while it counts up. Ends a second after both are done; the
  /// overlay stays for one more.
  Task playBigWinAni(std::int64_t score, int bigWinLevel, bool isSpeedUp);

 private:
  void startCount(int ticks);
  void finishCount();
  Task playerBigWin(bool isSpeedUp);
  void stopLevelSound();
  void onTap();
  void doExit();

  ClipPlayer* skel_ = nullptr;
  AudioBase::Stop stopLevelSound_;
  std::int64_t score_ = 0;
  int bigWinLevel_ = 0;
  bool scoreAddDone_ = false;
  bool readyToclose_ = false;
};

}  // namespace pemo::zorav
