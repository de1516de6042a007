#pragma once

#include <memory>

#include "base/geometry.h"

namespace pemo {

struct Bitmap;
struct PictureSource;

/// A cheap handle to an image, or to a rectangle of one. Its pixels are loaded when it is first
/// drawn. An empty picture has no size and draws nothing.
class Picture {
 public:
  /// Pictures are baked at this many pixels to the design unit.
  static constexpr float kPixelsPerUnit = 1.5f;

  Picture() = default;
  explicit Picture(std::shared_ptr<PictureSource> source);
  /// A picture of pixels in memory, with straight alpha.
  explicit Picture(Bitmap bitmap);

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Picture&) const = default;

  /// In design units.
  Size size() const { return {area_.width / kPixelsPerUnit, area_.height / kPixelsPerUnit}; }
  /// A rectangle of it, in design units from its top left corner.
  Picture cut(Rect area) const;
  /// The same in pixels.
  Picture cutPixels(Rect area) const;

  PictureSource* source() const { return source_.get(); }
  /// The pixels of the source that it shows, from the top left.
  Rect area() const { return area_; }

 private:
  std::shared_ptr<PictureSource> source_;
  Rect area_;
};

/// The borders of a picture that keep their size when it is stretched, in design units.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets all(float border) { return {border, border, border, border}; }
  bool operator==(const Insets&) const = default;
};

enum class Blend { normal, additive };

}  // namespace pemo
