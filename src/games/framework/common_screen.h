#pragma once

#include <string_view>

#include "games/framework/game_com.h"

namespace pemo {

/// A screen that every component game may use, and whose layout a game may replace by its own.
class CommonScreen : public GameCOM {
 public:
  using GameCOM::GameCOM;

  /// Pops the node `root` in, if the layout has one.
  void playShowAni() override;

 protected:
  /// Loads `own` from the game's folder if it is there, and else `common` from res/game/common/.
  void loadOwnOrCommonLayout(std::string_view own, std::string_view common);
  /// Wires a control that the layout may lack.
  void offer(std::string_view name, std::function<void()> handler) const;
  /// Pops `root` out, if the layout has one, and then removes the component.
  void popOutAndRemove();
};

}  // namespace pemo
