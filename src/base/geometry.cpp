/*
 * Holds the longer calculations on rectangles, affine maps and colours; each returns a new value
 * and leaves its operands alone.
 */
#include "base/geometry.h"

#include <algorithm>

namespace pemo {

// An empty rectangle still counts by its corner: uniting with a default one draws in the origin.
Rect Rect::united(const Rect& other) const {
  const float left = std::min(x, other.x);
  const float bottom = std::min(y, other.y);
  return {left, bottom, std::max(right(), other.right()) - left,
          std::max(top(), other.top()) - bottom};
}

Affine Affine::inverse() const {
  constexpr float kFarAway = 1e9f;
  const float determinant = a * d - b * c;
  // Dividing by a determinant near zero would blow up, so every point is sent to (1e9, 1e9)
  // instead.
  if (std::abs(determinant) < 1e-12f) return {0, 0, 0, 0, kFarAway, kFarAway};
  const float k = 1 / determinant;
  return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Rect Affine::bounds(const Rect& rect) const {
  const Vec2 centre = (*this)(rect.centre());
  // Absolute values make turns and mirrorings count in full: a quarter turn makes a 4 by 2 box 2
  // by 4.
  const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
  const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Color mix(Color from, Color to, float t) {
  const auto channel = [t](float low, float high) {
    // Adding 0.5 rounds to nearest, and clamping keeps the cast in range when t lies outside 0 to
    // 1.
    return static_cast<std::uint8_t>(std::clamp(mix(low, high, t) + 0.5f, 0.0f, 255.0f));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
          channel(from.a, to.a)};
}

}  // namespace pemo
