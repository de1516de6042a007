#include "engine/widgets/sprite.h"

#include "engine/render/painter.h"
#include "engine/render/pictures.h"
#include "engine/stage.h"

namespace pemo {
namespace {

/// The largest rectangle with the proportions of `shape` in the middle of `box`.
Rect largestInside(Size box, Size shape) {
  const float scale = std::min(box.width / shape.width, box.height / shape.height);
  const Vec2 corner = box.centre() - shape.centre() * scale;
  return {corner.x, corner.y, shape.width * scale, shape.height * scale};
}

}  // namespace

Sprite::Sprite(Stage& stage, std::string_view path) : Widget(stage) {
  setAnchor(kCentre);
  setPicture(path);
}

Sprite::Sprite(Stage& stage, Picture picture) : Sprite(stage) { setPicture(std::move(picture)); }

std::unique_ptr<Node> Sprite::cloneSelf() const { return std::unique_ptr<Node>(new Sprite(*this)); }

Sprite& Sprite::setPicture(std::string_view path) {
  return assign(stage().pictures().get(path), path);
}

Sprite& Sprite::setPicture(Picture picture) { return assign(std::move(picture), {}); }

Sprite& Sprite::setFrame(std::string_view name) {
  return assign(stage().pictures().frame(name), name);
}

Sprite& Sprite::assign(Picture picture, std::string_view path) {
  picture_ = std::move(picture);
  path_ = path;
  setNaturalSize(picture_.size());
  return *this;
}

Sprite& Sprite::setInsets(Insets insets) {
  insets_ = insets;
  return *this;
}

Sprite& Sprite::setFit(Fit fit) {
  fit_ = fit;
  return *this;
}

Sprite& Sprite::setFlippedX(bool flipped) {
  flippedX_ = flipped;
  return *this;
}

Sprite& Sprite::setFlippedY(bool flipped) {
  flippedY_ = flipped;
  return *this;
}

Sprite& Sprite::setBlend(Blend blend) {
  blend_ = blend;
  return *this;
}

void Sprite::draw(Painter& painter) const { drawPicture(painter, picture_); }

void Sprite::drawPicture(Painter& painter, const Picture& picture) const {
  if (!picture || size().width <= 0 || size().height <= 0) return;
  const Brush brush{.blend = blend_, .flipX = flippedX_, .flipY = flippedY_};
  if (insets_ != Insets{}) return painter.nineSlice(picture, localBox(), insets_, brush);
  switch (fit_) {
    case Fit::stretch:
      return painter.picture(picture, localBox(), brush);
    case Fit::cover:
      return painter.picture(picture.cut(largestInside(picture.size(), size())), localBox(), brush);
    case Fit::contain:
      return painter.picture(picture, largestInside(size(), picture.size()), brush);
  }
}

}  // namespace pemo
