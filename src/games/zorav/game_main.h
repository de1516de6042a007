#pragma once

#include "games/framework/game_base.h"
#include "protocol/records/zorav.h"

namespace pemo::zorav {

class DAGame;
class UIFree;

/// The treasure slot: a portrait game of 6 x 5 ways with cascades. This object sends the spins, has
/// their results shown and decides what follows. At most one spin is under way.
class GameMain final : public GameBase {
 public:
  using GameBase::GameBase;

  GamePackage package() const override;
  std::vector<std::string> initZOrder() const override;
  /// Turns a portrait layout onto the landscape screen.
  void doLayout(Node& node) override;
  void onCreate() override;

  /// False when the spin was refused.
  bool reqtgdSpin();
  /// The caller has checked the price. Does nothing during a spin or a free game.
  void buyFreeGame();
  /// From a spin's request until it has been shown.
  bool isSpinning() const { return spinning_; }
  void showMoneyTip();

 private:
  DAGame& data() const;
  UIFree& freeScreens();

  void reqZoravInfo();
  void startSpin();
  void onInfo(const notify_treasure_zorav_info&);
  Task onSpinResult(notify_treasure_zorav_spin_result result, bool awaited);
  Task goOn(int freeSpinsWon);
  Task giveUpSpin();
  void endRound();
  void offerFreeGame();

  bool spinning_ = false;
  bool awaitsInfo_ = false;
};

}  // namespace pemo::zorav
