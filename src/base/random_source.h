#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

#include "base/error.h"

namespace pemo {

/// The seeded generator that is handed to whatever draws lots. Not for secrets.
/// A seed gives the same draws with every standard library.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

  /// A whole number from `low` to `high`, both included.
  int between(int low, int high) {
    require(low <= high, "random interval {}..{} is empty", low, high);
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(engine_() % span));
  }

  /// A number from 0 up to, but not including, 1.
  double unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
  float real(float low, float high) { return low + static_cast<float>(unit()) * (high - low); }
  bool chance(double probability) { return unit() < probability; }
  std::uint64_t bits() { return engine_(); }

  template <class Range>
  const auto& pick(const Range& items) {
    return std::begin(items)[between(0, static_cast<int>(std::size(items)) - 1)];
  }

  template <class Range>
  void shuffle(Range& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::iter_swap(std::begin(items) + last, std::begin(items) + between(0, last));
    }
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace pemo
