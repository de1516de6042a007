#pragma once

#include <cstdint>
#include <memory>

#include "games/framework/game_com.h"
#include "protocol/records/zorav.h"

namespace pemo::zorav {

class DAGame;
class ReelStop;
struct BoardView;

/// The board with all that stands around it: the displays, the balance, the bet and the buy button.
class UIMain final : public GameCOM {
 public:
  explicit UIMain(GameBase& game);
  ~UIMain() override;

  void onCreate() override;

  /// Shows a spin from the stop of the reels to its win.
  Task onRun(notify_treasure_zorav_spin_result result);
  /// Ends a spin whose result will not come.
  Task stopOnOldBoard();

  void onSkinChage(bool isFree);
  void showBetingInfo(bool isShow);
  /// Sets the balance at once.
  void showBalance();
  void enableBuyButton(bool enabled);

 private:
  DAGame& data() const;
  void bindEvents();
  void onRoundStart();
  void onStartSpin();
  void onFreeOver();
  void onUpdateBetScore();

  Task finishSpin(std::int64_t money, std::int64_t sumTimes);
  void takeStake();
  void countBalanceUp();
  void floatAmount(std::int64_t change);
  bool isHighRoom() const;
  void showBuyButton();

  std::unique_ptr<BoardView> board_;
  std::unique_ptr<ReelStop> stop_;  ///< Of the latest spin.
  std::int64_t curRich_ = 0;        ///< The running balance of an experience room.
};

}  // namespace pemo::zorav
