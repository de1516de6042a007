#include "engine/widgets/radial_progress.h"

#include <numbers>

#include "engine/render/painter.h"

namespace pemo {
namespace {

constexpr float kFull = 100;
/// A slice ends at a corner or in the middle of a side.
constexpr float kSlice = kFull / 8;

/// Where a hand at `percent` of a turn leaves the unit square.
Vec2 edgeAt(float percent) {
  const float radians = percent / kFull * 2 * std::numbers::pi_v<float>;
  const Vec2 hand{std::sin(radians), std::cos(radians)};
  return kCentre + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

std::unique_ptr<Node> RadialProgress::cloneSelf() const {
  return std::make_unique<RadialProgress>(*this);
}

RadialProgress& RadialProgress::setPercent(float percent) {
  percent_ = std::clamp(percent, 0.0f, kFull);
  return *this;
}

RadialProgress& RadialProgress::setReversed(bool reversed) {
  reversed_ = reversed;
  return *this;
}

void RadialProgress::draw(Painter& painter) const {
  if (!picture()) return;
  const auto vertex = [this](Vec2 share) {
    const Vec2 place{isFlippedX() ? 1 - share.x : share.x, isFlippedY() ? 1 - share.y : share.y};
    return PictureVertex{size().at(place), share};
  };
  const float direction = reversed_ ? -1 : 1;
  for (float from = 0; from < percent_; from += kSlice) {
    const float to = std::min(from + kSlice, percent_);
    painter.triangles(picture(),
                      std::array{vertex(kCentre), vertex(edgeAt(from * direction)),
                                 vertex(edgeAt(to * direction))},
                      blend());
  }
}

}  // namespace pemo
