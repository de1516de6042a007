#pragma once

#include <functional>

#include "engine/touch.h"
#include "games/queen/queen_component.h"

namespace pemo::queen {

/// The bottom bar: the bet, turbo, and the start button with its quick stop and auto play.
class ControlBar final : public QueenComponent {
 public:
  ControlBar(SceneRefs scene, std::function<void()> requestSpin);

  /// Locks or frees the start and bet buttons. During a free game they stay as they are.
  void setButtonStatus(bool isEnabled);
  /// The ready state, whatever the game, with auto play off.
  void resetBtnStaues();
  void setBetString() const;
  /// For a layer that covers the bar: ends auto play, if `touch` is on its button, and says so.
  bool stopsAuto(const Touch& touch);

 private:
  void wireStart();
  void wireBet();
  void onPress(std::string_view button, std::function<void()> handler);
  /// For a button whose `face` shrinks under the finger.
  void onSqueeze(std::string_view button, Node& face, std::function<void()> handler);

  void pressStart();
  void releaseStart();
  void start();
  void quickStop();
  void pressAuto();
  void playStarBurst() const;
  void setAuto(bool isOn);
  void setBetCount(int add);
  void enableButtons(bool isEnabled);

  std::function<void()> requestSpin_;
  ActionHandle hold_;  ///< Runs while the start button is held, until auto play begins.
};

}  // namespace pemo::queen
