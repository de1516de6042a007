#pragma once

#include "games/framework/game_com.h"

namespace pemo {
class Button;
}

namespace pemo::zorav {

/// The control bar, and the back, help and settings buttons.
class UIMenu final : public GameCOM {
 public:
  using GameCOM::GameCOM;

  void onCreate() override;
  /// Locks the bar, and a second later opens the free game's start screen.
  void onFree(int freeSpins);

 private:
  void bindButtons();
  void bindEvents();

  void start();
  void toggleAuto();
  void changeBet(int step);

  void onStartSpin();
  void onFreeOver();

  Button& button(std::string_view name) const;
  bool playsByItself() const;
  void enableBets(bool enabled);
  void showStop(bool shown);
  void showBar(bool shown);
  void playPress();

  ClipPlayer* startSkel_ = nullptr;
};

}  // namespace pemo::zorav
