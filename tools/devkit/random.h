#pragma once

#include <cstdint>

namespace pemo {
class Log;
}

namespace pemo::devkit {

/// A small congruential generator whose draws are easy to reproduce by hand.
class Random {
 public:
  void setSeed(std::int64_t seed);
  /// Advances the state and returns it.
  int seed();
  /// A whole number between two bounds in either order, both included.
  int random(int first, int second);

  /// Logs the two draws at which a state first comes again, and gives their distance.
  int test1(Log& log);

 private:
  int cur_ = 100;
};

}  // namespace pemo::devkit
