#pragma once

#include <array>
#include <functional>

#include "games/queen/queen_component.h"
#include "rules/queen/cascades.h"

namespace pemo::queen {

class QueenCol;

/// The five reels. They spin in legs until the result is in, and then land from left to right.
class QueenRoll final : public QueenComponent {
 public:
  /// `onLanded` runs when the last column has come to rest.
  QueenRoll(SceneRefs scene, std::function<void()> onLanded);

  void roll();
  /// Gives the spinning columns the symbols to land on.
  void stopRoll(Grid grid);
  /// Puts the columns back on the old board, when no result will come.
  void abandon();

  /// Dims the window, bursts the winning symbols and traces their lines.
  void burst(const Wins& wins);
  /// Takes the burst symbols away and lets the next ones fall in.
  void refill(const Wins& wins);
  void playScatterAni();

 private:
  /// How fast the columns move. It is fixed when a spin starts.
  struct Pace {
    float stagger = 0;
    float slide = 0;
    float legUnit = 0;
    float firstLegUnits = 0;
    float lift = 0;  ///< In window heights.
  };
  enum class Landing { normal, quick };

  bool isTurbo() const { return state_.isSpeedUp && !state_.isFree; }
  bool anticipates(int column) const;

  void endFirstLeg(int column);
  void nextRoll(int column);
  void nextStep(int column);
  void landAll(Landing landing);
  void overRoll(int column, Landing landing);
  Action normalLanding(int column);
  Action quickLanding(int column);
  void keepRoll(int column);
  void playSymbolSounds(int column) const;
  void playNormalStop() const;
  void cameToRest(int column);

  std::function<void()> onLanded_;
  Node& panel_;
  std::array<QueenCol*, kColumns> columns_{};
  std::array<Node*, kColumns> lights_{};

  Pace pace_;
  std::array<int, kColumns> legs_{};
  std::optional<Grid> grid_;  ///< None until the result is in. Cascades change it.
  std::optional<int> firstSlowColumn_;
  std::optional<EffectId> slowRollEffect_;
};

}  // namespace pemo::queen
