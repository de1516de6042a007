#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "base/random_source.h"
#include "tests/support/world.h"

namespace pemo {

class Widget;

/// A part of the app that a stress test works on.
struct Place {
  std::string name;
  std::function<void(World&)> reach;  ///< From a fresh start.
  std::function<bool(World&)> isThere;
};

inline void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

/// The login screen, the hall, the bank and each slot.
std::vector<Place> places();

/// Plays one round from a fixed seed. With HALL_STRESS_SECONDS set, as `./dev fuzz` does, it plays
/// rounds from fresh seeds for that many real seconds; HALL_STRESS_SEED repeats one of them.
void forEachSeed(const std::function<void(std::uint64_t seed)>& round);

/// Touches and types at random, through real touch dispatch.
class RandomPlayer {
 public:
  RandomPlayer(World& world, RandomSource& random) : world_(world), random_(random) {}

  /// The widgets that a touch would reach now.
  std::vector<Widget*> reachable() const;
  void tapSomething();
  void tapAnywhere();
  void dragAnywhere();

 private:
  Vec2 anywhere();

  World& world_;
  RandomSource& random_;
};

}  // namespace pemo
