/*
 * Keeps pixels in memory until the device needs them, and packs small bitmaps into pages by
 * shelves, rows that fill from the left and stack downwards. `pack` only queues an upload; `flush`
 * carries out the queue and creates the image at the first one. The drawn area is summed per
 * frame.
 */
#include "engine/render/texture.h"

#include "engine/render/pixel_ops.h"

namespace pemo {

Texture::Texture(Bitmap bitmap) : size_(bitmap.size()) {
  pending_.push_back({{}, std::move(bitmap)});
}

Texture::Texture(int side)
    : size_{static_cast<float>(side), static_cast<float>(side)}, page_(true) {}

Texture::Shelf* Texture::shelfFor(int width, int height) {
  constexpr int kHeightStep = 8;
  const int rounded = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
  for (Shelf& shelf : shelves_) {
    // A height of 30 rounds to 32 and accepts shelves up to 42 high, so small items do not waste
    // tall shelves.
    const bool snug = shelf.height >= height && shelf.height <= rounded + rounded / 3;
    if (snug && shelf.used + width <= size_.width) return &shelf;
  }
  const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (y + rounded > size_.height) return nullptr;
  return &shelves_.emplace_back(Shelf{y, rounded});
}

std::optional<Rect> Texture::pack(const Bitmap& bitmap) {
  Shelf* shelf = page_ ? shelfFor(bitmap.width + 2, bitmap.height + 2) : nullptr;
  if (!shelf) return std::nullopt;
  const Vec2 corner{static_cast<float>(shelf->used), static_cast<float>(shelf->y)};
  shelf->used += bitmap.width + 2;
  pending_.push_back({corner, extruded(bitmap)});
  // The place leaves out the repeated edge: a 10 by 10 bitmap takes 12 by 12, and its pixels start
  // one in from the corner.
  return Rect{corner.x + 1, corner.y + 1, bitmap.size().width, bitmap.size().height};
}

const Canvas::Image& Texture::flush(Canvas& canvas) {
  for (const Upload& upload : std::exchange(pending_, {})) {
    if (!image_) image_ = canvas.createTexture(size_);
    canvas.upload(image_, upload.corner, upload.bitmap);
  }
  return image_;
}

void Texture::release() {
  released_ = true;
  pending_.clear();
  image_.reset();
}

void Texture::markDrawn(std::uint64_t frame, float area) {
  // The first mark in a new frame restarts the sum.
  if (std::exchange(lastDrawn_, frame) != frame) areaDrawn_ = 0;
  areaDrawn_ += area;
}

float Texture::shareDrawn(std::uint64_t frame) const {
  return lastDrawn_ == frame ? areaDrawn_ / (size_.width * size_.height) : 0;
}

}  // namespace pemo
