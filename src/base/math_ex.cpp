/*
 * Rounds, picks out decimal digits and draws bell-shaped random numbers.
 */
#include "base/math_ex.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/random_source.h"

namespace pemo::MathEx {

std::int64_t round(double value) {
  const double rounded = std::floor(value + 0.5);
  // NaN fails this comparison too.
  require(std::abs(rounded) < 0x1p63, "cannot round {}", value);
  return static_cast<std::int64_t>(rounded);
}

int digit(double value) {
  // With infinity the loop below would never end.
  require(std::isfinite(value), "{} has no digits", value);
  if (value == 0) return 1;
  int digits = 0;
  for (double power = 1; value >= power; power *= 10) ++digits;
  return digits;
}

std::optional<int> getNumDigit(std::int64_t value, int position) {
  if (position < 1) return std::nullopt;
  while (--position > 0 && value != 0) value /= 10;
  // The sign goes last, so the lowest 64-bit value needs no negation: -123 at position 2 gives 2.
  return std::abs(static_cast<int>(value % 10));
}

double boxMullerRandom(RandomSource& random) {
  // The radius takes the first draw and the angle the second; swapping them changes what a seed
  // yields.
  const double radius = std::sqrt(-2 * std::log(random.unit()));
  const double normal = radius * std::cos(2 * std::numbers::pi * random.unit());
  return std::clamp((normal + 3) / 6, 0.0, 1.0);
}

}  // namespace pemo::MathEx
