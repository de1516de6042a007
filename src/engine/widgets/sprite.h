#pragma once

#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/widgets/widget.h"

namespace pemo {

/// A picture, anchored at its centre. It takes its picture's size unless `setSize` fixed one.
class Sprite : public Widget {
 public:
  /// How a picture fills a box of another shape.
  enum class Fit {
    stretch,
    cover,    ///< Keeps its proportions and is cropped, as suits a background.
    contain,  ///< Keeps its proportions and shows whole.
  };

  explicit Sprite(Stage& stage, std::string_view path = {});
  Sprite(Stage& stage, Picture picture);

  Sprite& setPicture(std::string_view path);
  Sprite& setPicture(Picture picture);
  /// Shows a frame of a sprite sheet that has been added.
  Sprite& setFrame(std::string_view name);
  const Picture& picture() const { return picture_; }
  /// The path or frame name last given; empty for a picture that was given as a handle.
  const std::string& picturePath() const { return path_; }

  /// Makes it a nine-slice.
  Sprite& setInsets(Insets insets);
  Insets insets() const { return insets_; }
  Sprite& setFit(Fit fit);
  Sprite& setFlippedX(bool flipped);
  Sprite& setFlippedY(bool flipped);
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }
  Sprite& setBlend(Blend blend);
  Blend blend() const { return blend_; }

  void draw(Painter& painter) const override;

 protected:
  Sprite(const Sprite&) = default;
  std::unique_ptr<Node> cloneSelf() const override;

  /// Draws any picture as it would its own.
  void drawPicture(Painter& painter, const Picture& picture) const;

 private:
  Sprite& assign(Picture picture, std::string_view path);

  Picture picture_;
  std::string path_;
  Insets insets_;
  Fit fit_ = Fit::stretch;
  Blend blend_ = Blend::normal;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace pemo
