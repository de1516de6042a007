#pragma once

#include <cstdint>
#include <numbers>
#include <optional>

namespace pemo {

class RandomSource;

namespace MathEx {

/// Halves go up, unlike with `std::round`: -2.5 gives -2.
std::int64_t round(double value);

/// The digits of the whole part; 1 for 0, and 0 for any other value below 1.
int digit(double value);

/// The digit at `position`, counted from 1 at the right; 0 beyond the first digit.
std::optional<int> getNumDigit(std::int64_t value, int position);

constexpr double angle2radian(double angle) { return angle * std::numbers::pi / 180; }
constexpr double radian2angle(double radian) { return radian * 180 / std::numbers::pi; }

/// A normal draw of mean 1/2 and deviation 1/6, cut to 0..1.
double boxMullerRandom(RandomSource& random);

}  // namespace MathEx
}  // namespace pemo
