/*
 * Fills its box with a gradient between four corner colours, if one is set, and lets the sprite
 * draw its picture over it.
 */
#include "engine/widgets/panel.h"

#include "engine/render/painter.h"

namespace pemo {

Panel::Panel(Stage& stage, Size size) : Sprite(stage) {
  setAnchor({});
  // An empty size means that none was asked for, so setSize() is not called.
  if (size != Size{}) setSize(size);
}

Panel::Panel(Stage& stage, Color color) : Panel(stage) { setColor(color).fillScreen(); }

std::unique_ptr<Node> Panel::cloneSelf() const { return std::unique_ptr<Node>(new Panel(*this)); }

Panel& Panel::setGradient(Color top, Color bottom) {
  corners_ = {bottom, bottom, top, top};
  return *this;
}

Panel& Panel::setHorizontalGradient(Color left, Color right) {
  corners_ = {left, right, right, left};
  return *this;
}

void Panel::draw(Painter& painter) const {
  if (corners_) painter.gradient(localBox(), *corners_);
  Sprite::draw(painter);
}

}  // namespace pemo
