#pragma once

#include <optional>

#include "base/geometry.h"

namespace pemo {

enum class FontFace { sans, serif };
enum class HAlign { left, centre, right };
enum class VAlign { top, centre, bottom };

struct TextOutline {
  float width = 0;
  Color color = kBlack;

  bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
  Vec2 offset{0, -2};
  Color color{0, 0, 0, 128};

  bool operator==(const TextShadow&) const = default;
};

/// How text looks. Lengths are design units.
struct TextStyle {
  static constexpr float kLineHeight = 1.25f;

  float size = 24;
  Color color = kWhite;
  /// Makes each line a gradient from `color` at its top to this.
  std::optional<Color> bottomColor;
  FontFace face = FontFace::sans;
  bool bold = false;
  TextOutline outline;
  std::optional<TextShadow> shadow;
  HAlign hAlign = HAlign::left;
  VAlign vAlign = VAlign::centre;
  /// Added between lines.
  float lineSpacing = 0;

  float lineHeight() const { return size * kLineHeight; }
  bool operator==(const TextStyle&) const = default;
};

/// The share of the spare room that lies left of the text.
constexpr float shareBefore(HAlign align) { return static_cast<float>(align) / 2; }
/// The share of the spare room that lies above the text.
constexpr float shareBefore(VAlign align) { return static_cast<float>(align) / 2; }

struct PlacedGlyph {
  char32_t character = 0;
  Vec2 position;  ///< Its left edge, half-way up its line.
};

/// The pixels to the unit at which a node's glyphs are rasterised. It follows the node's scale
/// once that is at rest, so that a scale animation only stretches glyphs that are there already.
class GlyphScale {
 public:
  /// `actual` is this frame's scale and `usual` that of an unscaled node. A frame that is drawn
  /// again, once its pictures are decoded, gets the same answer and counts once.
  float follow(float actual, float usual, std::uint64_t frame);

 private:
  std::uint64_t frame_ = 0;
  float previous_ = 0;
  float chosen_ = 0;
  int framesAtRest_ = 0;
};

}  // namespace pemo
