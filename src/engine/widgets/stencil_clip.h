#pragma once

#include "engine/widgets/sprite.h"

namespace pemo {

/// Shows its descendants only where its picture is opaque, with the picture's soft edges. The
/// picture itself is not drawn, but is sized, sliced and flipped as a sprite's is.
class StencilClip final : public Sprite {
 public:
  using Sprite::Sprite;

  /// Shows them everywhere else instead.
  StencilClip& setInverted(bool inverted) {
    inverted_ = inverted;
    return *this;
  }
  bool isInverted() const { return inverted_; }

  void draw(Painter&) const override {}
  void drawStencil(Painter& painter) const { Sprite::draw(painter); }

 private:
  std::unique_ptr<Node> cloneSelf() const override { return std::make_unique<StencilClip>(*this); }

  bool inverted_ = false;
};

}  // namespace pemo
