/*
 * Draws the track and, over it, the share of the fill picture that the percentage asks for. The
 * same geometry is applied to the node's size and to the picture's, so that the piece cut out and
 * the place it fills match.
 */
#include "engine/widgets/loading_bar.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/pictures.h"
#include "engine/stage.h"

namespace pemo {

LoadingBar::LoadingBar(Stage& stage, std::string_view fill, std::string_view track)
    : Sprite(stage, fill), track_(stage.pictures().get(track)) {}

std::unique_ptr<Node> LoadingBar::cloneSelf() const {
  return std::unique_ptr<Node>(new LoadingBar(*this));
}

LoadingBar& LoadingBar::setPercent(float percent) {
  // Progress is often a quotient, and 0 of 0 is no number.
  percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
  return *this;
}

LoadingBar& LoadingBar::setOrigin(Origin origin) {
  origin_ = origin;
  return *this;
}

// From the right, 25 percent of a box 200 wide is x = 150 and width 50, at full height.
Rect LoadingBar::filledPart(Size whole) const {
  const Vec2 part = whole.at({percent_ / 100, percent_ / 100});
  if (origin_ == Origin::bottom) return {0, 0, whole.width, part.y};
  return {origin_ == Origin::left ? 0 : whole.width - part.x, 0, part.x, whole.height};
}

void LoadingBar::draw(Painter& painter) const {
  drawPicture(painter, track_);
  if (percent_ == 0 || !picture()) return;
  const Brush brush{.blend = blend()};
  const Rect filled = filledPart(size());
  if (insets() != Insets{}) return painter.nineSlice(picture(), filled, insets(), brush);
  Rect part = filledPart(picture().size());
  // The part is measured from the bottom, the cut from the top: the lowest 10 of a picture 40 high
  // start at y = 30.
  part.y = picture().size().height - part.top();
  painter.picture(picture().cut(part), filled, brush);
}

}  // namespace pemo
