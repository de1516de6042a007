#pragma once

#include "sandbox/features/queen.h"
#include "tests/support/world.h"

namespace pemo {

/// Wishes for the queen slot's dealer.
namespace queen_wish {
using Wish = sandbox::QueenDealer::Wish;

/// A spin that shows no scatter and wins nothing.
Wish blank();
/// So many cascades and no free spins, for less than a big win.
Wish cascades(int count);
Wish bigWin(queen::BigWin tier);
/// Three scatters, two of them early enough to slow the last reel down.
Wish freeGame();
}  // namespace queen_wish

/// Plays the queen slot in a world.
class QueenTable {
 public:
  static constexpr int kPaidRoom = 531;
  static constexpr int kExperienceRoom = 530;

  explicit QueenTable(World& world, int roomType = kPaidRoom)
      : world_(world), roomType_(roomType) {}

  void enter();
  void leave();

  /// The sandbox's side.
  sandbox::Queen::Seat& seat();
  sandbox::QueenDealer& dealer() { return seat().dealer; }
  std::int64_t balance();
  int spinsSent();

  /// Taps the start button for a spin that fulfils `wish`.
  void spin(queen_wish::Wish wish);
  /// Holds the start button until auto play begins.
  void startAuto();
  /// Spins into a free game and waits for its choice screen.
  void reachChoice();
  void choose(int times);

  bool isReady();
  /// Taps big wins, banners and the end screen away until the player's turn has come.
  void playOn();
  /// The number that a label shows.
  std::int64_t shown(std::string_view label);

 private:
  World& world_;
  int roomType_;
};

}  // namespace pemo
