/*
 * Describes an easing as a small constant value of curve, side and exponent, which is called with
 * a progress to get the bent one. The constants and `power` functions below are ready-made
 * combinations, usable in constant expressions.
 */
#pragma once

#include <optional>
#include <string_view>

namespace pemo {

/// Bends the progress of a motion: 0 stays 0 and 1 stays 1.
struct Ease {
  enum class Curve { power, sine, back, bounce, exponential, elastic };
  // `out` is `in` turned round, so it ends the way `in` begins; `inOut` plays `in` at half size
  // and then its mirror image.
  enum class Side { in, out, inOut };

  Curve curve = Curve::power;
  Side side = Side::in;
  float rate = 1;  ///< The exponent of `Curve::power`.

  // Progress outside 0 to 1 is clamped, but the result may leave that range: `backOut` gives about
  // 1.088 at 0.5.
  float operator()(float t) const;

  /// "linear", or a curve and a side as below: "backOut", "quadInOut", "cubicIn".
  static std::optional<Ease> named(std::string_view name);
};

namespace ease {

// The defaults, a power of 1, return the progress unchanged.
inline constexpr Ease linear{};
inline constexpr Ease sineIn{Ease::Curve::sine, Ease::Side::in};
inline constexpr Ease sineOut{Ease::Curve::sine, Ease::Side::out};
inline constexpr Ease sineInOut{Ease::Curve::sine, Ease::Side::inOut};
inline constexpr Ease backIn{Ease::Curve::back, Ease::Side::in};
inline constexpr Ease backOut{Ease::Curve::back, Ease::Side::out};
inline constexpr Ease backInOut{Ease::Curve::back, Ease::Side::inOut};
inline constexpr Ease bounceIn{Ease::Curve::bounce, Ease::Side::in};
inline constexpr Ease bounceOut{Ease::Curve::bounce, Ease::Side::out};
inline constexpr Ease bounceInOut{Ease::Curve::bounce, Ease::Side::inOut};
inline constexpr Ease expoIn{Ease::Curve::exponential, Ease::Side::in};
inline constexpr Ease expoOut{Ease::Curve::exponential, Ease::Side::out};
inline constexpr Ease expoInOut{Ease::Curve::exponential, Ease::Side::inOut};
// Swings around 1 with shrinking swings: about 1.35 at 0.15.
inline constexpr Ease elasticOut{Ease::Curve::elastic, Ease::Side::out};
constexpr Ease powerIn(float rate) { return {Ease::Curve::power, Ease::Side::in, rate}; }
constexpr Ease powerOut(float rate) { return {Ease::Curve::power, Ease::Side::out, rate}; }
constexpr Ease powerInOut(float rate) { return {Ease::Curve::power, Ease::Side::inOut, rate}; }

}  // namespace ease
}  // namespace pemo
