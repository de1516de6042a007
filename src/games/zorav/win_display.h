#pragma once

#include <cstdint>

#include "games/framework/game_com.h"

namespace pemo::zorav {

/// The bar under the board. It shows either a win or the tips.
class WinDisplay {
 public:
  explicit WinDisplay(GameCOM& view);

  /// For a new spin.
  void reset();
  /// An amount of 0 gives the bar to the tips.
  void setWinScoreText(std::int64_t score);
  /// Counts from the last cascade's win up to the spin's.
  Task addWinScoreAni(std::int64_t score);
  /// Dust and a glowing wave, for a long run of cascades.
  void showWaveAni();
  void showBigWinBackground();
  void hideGlows();

  /// Shows the tips of the current mode, from the first.
  void initTips();
  /// Calls for one more scatter.
  void showTeaser();
  /// Goes back to the usual tips, or to the amount if there is one.
  void endTeaser();

 private:
  void showAmount(bool shown);
  void cycleTips(std::initializer_list<int> numbers);
  Node& tip(int number) const;

  GameCOM& view_;
  ClipPlayer& blueAni_;
  ClipPlayer& blueBgAni_;
  ClipPlayer& blueWaveAni_;
  std::int64_t shown_ = 0;
};

}  // namespace pemo::zorav
