#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/bitmap.h"

namespace pemo {

/// How a glyph is to be rasterised, in pixels.
struct GlyphShape {
  float size = 0;
  float outline = 0;  ///< Grows the glyph by this on every side.
  float shift = 0;    ///< The part of a pixel by which its origin lies to the right.
};

struct GlyphImage {
  Bitmap bitmap;  ///< White, with premultiplied alpha.
  Vec2 corner;    ///< Its lower left corner, from the origin on the baseline.
};

/// One face of a font file, at any size. It needs no window.
class Typeface {
 public:
  /// Null when the file cannot be read.
  static std::unique_ptr<Typeface> open(const std::filesystem::path& file, int faceIndex);
  virtual ~Typeface() = default;

  /// In font sizes; nothing when the face lacks the character.
  virtual std::optional<float> advance(char32_t character) = 0;
  virtual GlyphImage rasterise(char32_t character, GlyphShape shape) = 0;
};

}  // namespace pemo
