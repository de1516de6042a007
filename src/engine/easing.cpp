/*
 * Computes eased progress and looks easings up by name. Each curve is written once, as its "in"
 * form in `easeIn`; `Ease::operator()` derives the other sides by mirroring and fixes both ends.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace pemo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// A ball dropped from 0 that comes to rest on 1 after three ever lower hops.
float bounceOut(float t) {
  // In this scale the ball touches 1 at x = 1, 2, 2.5 and 2.75. Each hop is a parabola around its
  // peak: at 1.5 the value is back to 0.75.
  const float x = t * 2.75f;
  const auto hop = [x](float peak, float height) { return (x - peak) * (x - peak) + 1 - height; };
  if (x < 1) return hop(0, 1);
  if (x < 2) return hop(1.5f, 1.0f / 4);
  if (x < 2.5f) return hop(2.25f, 1.0f / 16);
  return hop(2.625f, 1.0f / 64);
}

float easeIn(const Ease& ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (ease.curve) {
    case Ease::Curve::power:
      return ease.rate == 1 ? t : std::pow(t, ease.rate);
    case Ease::Curve::sine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::Curve::back:
      // Dips below 0 before it rises: about -0.088 at t = 0.5.
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::Curve::bounce:
      return 1 - bounceOut(1 - t);
    case Ease::Curve::exponential:
      return std::exp2(10 * (t - 1));
    case Ease::Curve::elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
  }
  return t;
}

}  // namespace

float Ease::operator()(float t) const {
  // The ends are exact because a curve may miss them: the exponential one would start at 1/1024.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (side == Side::in) return easeIn(*this, t);
  if (side == Side::out) return 1 - easeIn(*this, 1 - t);
  // With a quadratic curve, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives 0.875.
  return t < 0.5f ? easeIn(*this, 2 * t) / 2 : 1 - easeIn(*this, 2 - 2 * t) / 2;
}

std::optional<Ease> Ease::named(std::string_view name) {
  // Only the curve and the rate are taken from here; the side comes from the suffix, so
  // "elasticIn" works too.
  static constexpr std::pair<std::string_view, Ease> kCurves[] = {
      {"quad", ease::powerIn(2)},   {"cubic", ease::powerIn(3)}, {"sine", ease::sineIn},
      {"back", ease::backIn},       {"bounce", ease::bounceIn},  {"expo", ease::expoIn},
      {"elastic", ease::elasticOut}};
  static constexpr std::pair<std::string_view, Side> kSides[] = {
      {"In", Side::in}, {"Out", Side::out}, {"InOut", Side::inOut}};

  if (name == "linear") return ease::linear;
  for (const auto& [prefix, ease] : kCurves) {
    for (const auto& [suffix, side] : kSides) {
      if (name.starts_with(prefix) && name.substr(prefix.size()) == suffix) {
        return Ease{ease.curve, side, ease.rate};
      }
    }
  }
  return std::nullopt;
}

}  // namespace pemo
