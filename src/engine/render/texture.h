#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/canvas.h"

namespace pemo {

/// One big picture, or an atlas page of small ones. Its pixels wait in memory until it is drawn.
class Texture {
 public:
  /// A picture alone.
  explicit Texture(Bitmap bitmap);
  /// An empty page.
  explicit Texture(int side);

  Size size() const { return size_; }
  /// Finds room on a page, and says where. Nothing when it is full.
  std::optional<Rect> pack(const Bitmap& bitmap);

  /// Brings the device's copy up to date.
  const Canvas::Image& flush(Canvas& canvas);
  /// Frees the pixels for good; whoever had a place in it must ask for a new one.
  void release();
  bool isReleased() const { return released_; }

  /// Notes that `area` more of its pixels show in `frame`.
  void markDrawn(std::uint64_t frame, float area);
  std::uint64_t lastDrawn() const { return lastDrawn_; }
  /// The share of it that showed in `frame`.
  float shareDrawn(std::uint64_t frame) const;

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };
  struct Upload {
    Vec2 corner;
    Bitmap bitmap;
  };

  Shelf* shelfFor(int width, int height);

  Size size_;
  bool page_ = false;
  bool released_ = false;
  std::vector<Shelf> shelves_;
  std::vector<Upload> pending_;
  Canvas::Image image_;
  std::uint64_t lastDrawn_ = 0;
  float areaDrawn_ = 0;
};

}  // namespace pemo
