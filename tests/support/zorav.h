#pragma once

#include "sandbox/features/zorav.h"
#include "tests/support/rooms.h"

namespace pemo::zorav {

using Outcome = sandbox::ZoravDealer::Outcome;

constexpr int kExperienceRoom = 540;
constexpr int kBeginnersRoom = 541;
constexpr int kHighRoom = 544;

/// The picture keys of a board's cells in view: a line for each column, and one for the top reel.
std::string symbolsOf(const Board& board);
/// The board on which a result's cascades end.
Board lastBoardOf(const notify_treasure_zorav_spin_result& result);

/// Plays the treasure slot of a world, through its buttons.
class Player {
 public:
  explicit Player(World& world) : world_(world), house_(world.sandbox.feature<sandbox::Zorav>()) {}

  sandbox::Zorav& house() const { return house_; }
  bool isSpinning() const;
  /// The symbols that the reels rest on, read from their nodes, in the form of `symbolsOf`.
  std::string symbolsShown() const;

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
