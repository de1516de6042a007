#pragma once

#include <memory>

#include "games/framework/game_node.h"
#include "games/queen/queen_state.h"

namespace pemo {
struct notify_money_update;
}

namespace pemo::queen {

class SpinFlow;

/// The queen slot: five reels of three rows, twenty lines, and cascades with a rising multiplier.
/// The scene fits the layout to the screen and talks to the server; `SpinFlow` plays.
class QueenScene final : public GameNode {
 public:
  explicit QueenScene(Context& context);
  ~QueenScene() override;

  void post(GameEvent event) override;
  void clear() override;

 private:
  void initData();
  void fitToScreen();
  void wireCornerButtons();

  void requestInfo();
  void receiveInfo(const notify_queen_info& info);
  void sendSpin();
  void receiveResult(const notify_queen_spin_result& result);
  void receiveUpdateMoney(const notify_money_update& update);

  QueenState state_;
  std::unique_ptr<SpinFlow> flow_;
  bool awaitsInfo_ = false;  ///< The info is asked for, and has not come.
};

}  // namespace pemo::queen
