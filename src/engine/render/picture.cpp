/*
 * Makes handles that pair a shared source with the rectangle of its pixels to show. Cutting copies
 * the handle and narrows the rectangle, so the parts share one source and its texture slots.
 */
#include "engine/render/picture.h"

#include "engine/render/picture_source.h"

namespace pemo {

Picture::Picture(std::shared_ptr<PictureSource> source)
    : source_(std::move(source)), area_{0, 0, source_->pixels.width, source_->pixels.height} {}

Picture::Picture(Bitmap bitmap) {
  if (bitmap.pixels.empty()) return;
  // Read before the bitmap is moved away.
  const Size pixels = bitmap.size();
  *this = Picture(std::make_shared<PictureSource>(
      PictureSource{.pixels = pixels, .bitmap = std::move(bitmap)}));
}

Picture Picture::cut(Rect area) const {
  return cutPixels(Affine{.a = kPixelsPerUnit, .d = kPixelsPerUnit}.bounds(area));
}

// The area counts from this picture's corner, so cuts of cuts add up. It is trimmed to the
// picture: x -5 and width 20 leave 0 to 15. Nothing left gives an empty picture.
Picture Picture::cutPixels(Rect area) const {
  const float left = std::max(area.x, 0.0f);
  const float top = std::max(area.y, 0.0f);
  const float width = std::min(area.x + area.width, area_.width) - left;
  const float height = std::min(area.y + area.height, area_.height) - top;
  if (width <= 0 || height <= 0) return {};
  Picture part = *this;
  part.area_ = {area_.x + left, area_.y + top, width, height};
  return part;
}

}  // namespace pemo
