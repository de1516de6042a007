#pragma once

#include <array>
#include <optional>

#include "engine/widgets/sprite.h"

namespace pemo {

/// A box for other nodes, anchored at its lower left corner. It shows nothing of its own until it
/// is given a colour, a gradient or a picture, and takes no touches until it is made touchable.
class Panel : public Sprite {
 public:
  explicit Panel(Stage& stage, Size size = {});
  /// A layer of colour as large as the screen.
  Panel(Stage& stage, Color color);

  Panel& setColor(Color color) { return setGradient(color, color); }
  Panel& setGradient(Color top, Color bottom);
  Panel& setHorizontalGradient(Color left, Color right);
  /// Whether it has a colour or a gradient of its own.
  bool isTinted() const { return corners_.has_value(); }

  void draw(Painter& painter) const override;

 protected:
  Panel(const Panel&) = default;
  std::unique_ptr<Node> cloneSelf() const override;

 private:
  /// Anticlockwise from the lower left.
  std::optional<std::array<Color, 4>> corners_;
};

}  // namespace pemo
