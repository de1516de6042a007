#include "games/framework/seats/countdown_ring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/painter.h"

namespace pemo {
namespace {

/// With eight slices, every corner of the picture is the corner of one.
constexpr float kSlice = 100.0f / 8;

/// Where the ray at `percent` of the round leaves the picture, in shares of its size.
Vec2 edgeAt(float percent) {
  const float angle = percent / 100 * 2 * std::numbers::pi_v<float>;
  const Vec2 ray{-std::sin(angle), std::cos(angle)};
  const float reach = 0.5f / std::max(std::abs(ray.x), std::abs(ray.y));
  return {0.5f + ray.x * reach, 0.5f + ray.y * reach};
}

}  // namespace

Action CountdownRing::runDown(float seconds, float from, float to) {
  return act::tween(seconds, [=, this](float progress) { setPercent(std::lerp(from, to, progress)); });
}

void CountdownRing::draw(Painter& painter) const {
  if (!picture()) return;
  std::vector<PictureVertex> fan;
  for (float from = 0; from < percent_; from += kSlice) {
    for (const Vec2 share : {Vec2{0.5f, 0.5f}, edgeAt(from), edgeAt(std::min(from + kSlice, percent_))}) {
      fan.push_back({size().at(share), share, kWhite});
    }
  }
  painter.triangles(picture(), fan);
}

}  // namespace pemo
