#pragma once

#include "sandbox/features/zorav.h"
#include "tests/support/rooms.h"

namespace pemo::zorav {

using Outcome = sandbox::ZoravDealer::Outcome;

constexpr int kExperienceRoom = 540;
constexpr int kBeginnersRoom = 541;
constexpr int kHighRoom = 544;

/// Plays the treasure slot of a world, through its buttons.
class Player {
 public:
  explicit Player(World& world) : world_(world), house_(world.sandbox.feature<sandbox::Zorav>()) {}

  sandbox::Zorav& house() const { return house_; }
  bool isSpinning() const;

  /// Taps Start.
  void spin(Outcome outcome = Outcome::any) const;
  void buy() const;
  /// Waits until a spin has begun, if none has, and then until it has been shown.
  void watchSpin() const;
  /// Waits until the node is there and takes touches, and taps it.
  void tapWhenReady(std::string_view path) const;

 private:
  World& world_;
  sandbox::Zorav& house_;
};

}  // namespace pemo::zorav
