#pragma once

#include "games/framework/game_com.h"

namespace pemo::zorav {

/// The dialog that sells a free game.
class UIBuy final : public GameCOM {
 public:
  using GameCOM::GameCOM;

  void onCreate() override;
  /// Opens it, with the price at the current bet.
  void show();

 private:
  void confirm();
  void close();
};

}  // namespace pemo::zorav
