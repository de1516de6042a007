#pragma once

#include <functional>

#include "games/queen/queen_component.h"

namespace pemo::queen {

class MultiplierDisplay;

/// The way into a free game and back: the choice of an option, the changes of scenery, the banner
/// for further spins and the end screen. One of them runs at a time; a new one cuts it short.
class FreeGame final : public QueenComponent {
 public:
  struct Handlers {
    /// The slot may go on with its next spin.
    std::function<void()> onReady;
    /// The player has collected the total, and the normal scenery is back.
    std::function<void()> onCollected;
  };

  FreeGame(SceneRefs scene, MultiplierDisplay& multiplier, Handlers handlers);

  /// Lets the player choose how to play `offered` spins, and then enters.
  void offerChoice(int offered);
  /// Enters with the option and the spins that the state holds.
  void enterFree();
  void setFreeCount(int count);
  void showBingoFreeAgain(int newSpins);
  /// After the last spin: the end screen, which waits for the player.
  void finish();

 private:
  void showChoice();
  void enterfreeCountdown();
  void take(const FreeOption& option);
  void showFreeScene();
  void closeBanner();
  void showEndScreen();
  void backFromFree();
  /// Dips the screen to black and back, with `change` at the darkest.
  void switchScene(std::function<void()> change, float readyAfter);
  void showScenery();
  void showFullScreen(bool isChoice);
  /// For scenery that is about to show. It is too large to be kept loaded all the time.
  void preload(std::initializer_list<std::string_view> pictures) const;
  /// Drops whatever was waiting, and waits for `step` instead.
  void stageAfter(float seconds, std::function<void()> step);

  MultiplierDisplay& multiplier_;
  Handlers handlers_;
  int offered_ = 0;
  std::optional<EffectId> fanfare_;  ///< Of the choice or the end screen.
};

}  // namespace pemo::queen
