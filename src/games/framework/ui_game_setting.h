#pragma once

#include "games/framework/common_screen.h"

namespace pemo {

/// The music and effect switches, the version and the player's name.
class UIGameSetting : public CommonScreen {
 public:
  using CommonScreen::CommonScreen;

  void onCreate() override;
  void playExitAni();

 protected:
  /// Fills the loaded layout and connects its switches.
  void fillIn();
};

}  // namespace pemo
