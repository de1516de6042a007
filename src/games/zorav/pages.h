#pragma once

#include "games/framework/ui_game_setting.h"

namespace pemo::zorav {

/// The pay table and the rules.
class UIRule final : public GameCOM {
 public:
  using GameCOM::GameCOM;

  void onCreate() override;
};

class UISetting final : public UIGameSetting {
 public:
  using UIGameSetting::UIGameSetting;

  void onCreate() override;
};

}  // namespace pemo::zorav
