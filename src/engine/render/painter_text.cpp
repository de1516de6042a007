/*
 * Draws a run of glyphs as textured quads, in up to three passes from back to front: shadow,
 * outline, body. text sets up one pixel grid for the run; glyphPass then rounds each glyph to a
 * step of that grid, asks the cache for the shape and hands a quad to the draw list. The rounding
 * of sizes and places lets a limited set of cached shapes serve many scales and positions.
 */
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace pemo {
namespace {

/// The middle of a Chinese character lies this many font sizes above the baseline.
constexpr float kMiddleAboveBaseline = 0.38f;
constexpr float kLargestGlyphPixels = 256;
constexpr float kSizeStepsPerPixel = 8;
/// Narrow letters need finer places than whole pixels to be evenly spaced.
constexpr float kLetterStepsPerPixel = 4;
constexpr char32_t kFirstWideCharacter = 0x2e80;

// Halves go up, below zero too: -2.5 in whole steps becomes -2. In quarters, 2.3 becomes 2.25.
float roundTo(float value, float stepsPerUnit) {
  return std::floor(value * stepsPerUnit + 0.5f) / stepsPerUnit;
}

/// The style for a pass in one colour.
TextStyle plain(TextStyle style, Color color) {
  style.color = color;
  // Left in place, it would make glyphPass blend the pass between two colours. The outline stays,
  // so that a shadow is as wide as the outlined text.
  style.bottomColor.reset();
  return style;
}

}  // namespace

/// The grid of the glyphs' own pixels. It starts at the first glyph's origin, and lies exactly on
/// the frame's pixels where it can.
struct Painter::GlyphGrid {
  Vec2 start;   ///< The first glyph's position in the node.
  float scale;  ///< Its pixels to the node's unit.
  Affine toPixels;
};

void Painter::text(std::span<const PlacedGlyph> glyphs, const TextStyle& style, GlyphScale& scale) {
  const Affine& t = cascade_.toPixels;
  const float actual = std::sqrt(std::max(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d));
  if (glyphs.empty() || style.size * actual < 1) return;
  const FrameSpec& frame = list_.frame();
  const float wanted =
      frame.still ? actual : scale.follow(actual, frame.pixelsPerUnit, textures_.frame());

  // Caps the glyph size: at style size 40 the scale stops at 6.4, and anything larger is stretched
  // by toPixels.
  GlyphGrid grid{glyphs[0].position, std::min(wanted, kLargestGlyphPixels / style.size)};
  // Positions mark the middle of a glyph, so the grid's origin drops from there to the baseline.
  const Vec2 origin = grid.start - Vec2{0, style.size * kMiddleAboveBaseline};
  grid.toPixels = t * Affine{1 / grid.scale, 0, 0, 1 / grid.scale, origin.x, origin.y};
  // Whole pixels line up with the grid only while the text is upright and one grid pixel covers
  // one frame pixel.
  if (keepsAxes(t) && std::abs(grid.scale / actual - 1) < 1e-3f) {
    grid.toPixels.tx = roundTo(grid.toPixels.tx, 1);
    grid.toPixels.ty = roundTo(grid.toPixels.ty, 1);
  }

  // Each pass covers the whole run, so that no glyph's outline lies over its neighbour's body.
  if (style.shadow)
    glyphPass(glyphs, plain(style, style.shadow->color), grid, style.shadow->offset);
  if (style.outline.width > 0) glyphPass(glyphs, plain(style, style.outline.color), grid, {});
  TextStyle body = style;
  body.outline = {};
  glyphPass(glyphs, body, grid, {});
}

void Painter::glyphPass(std::span<const PlacedGlyph> glyphs, const TextStyle& style,
                        const GlyphGrid& grid, Vec2 offset) {
  GlyphShape shape{roundTo(style.size * grid.scale, kSizeStepsPerPixel),
                   roundTo(style.outline.width * grid.scale, kSizeStepsPerPixel)};
  // Whole pixels keep the fraction of x, and with it the shift, the same as without an offset.
  const Vec2 nudge{roundTo(offset.x * grid.scale, 1), roundTo(offset.y * grid.scale, 1)};
  const float reach = shape.size + shape.outline;
  const Color flat = shade(style.color);
  const auto colorAt = [&](float aboveBaseline) {
    if (!style.bottomColor) return flat;
    // The blend spans one font size around the middle: at size 100, a height of -12 gives 0, 38
    // gives 0.5 and 88 gives 1.
    const float share = aboveBaseline / shape.size - kMiddleAboveBaseline + 0.5f;
    return shade(mix(*style.bottomColor, style.color, share));
  };

  for (const auto& [character, position] : glyphs) {
    const Vec2 exact = (position - grid.start) * grid.scale;
    // A narrow letter at 10.3 goes to 10.25, which puts the pen at 10 and leaves a shift of 0.25.
    const float x = roundTo(exact.x, character < kFirstWideCharacter ? kLetterStepsPerPixel : 1);
    const Vec2 pen = Vec2{std::floor(x), roundTo(exact.y, 1)} + nudge;
    // A roomy box, since the glyph's real extent is known only after the lookup, which hidden
    // glyphs skip.
    const Rect around{pen.x - reach, pen.y - reach, 3 * reach, 2 * reach};
    if (!list_.mayShow(grid.toPixels.bounds(around))) continue;

    shape.shift = x - std::floor(x);
    const auto& [slot, corner] = textures_.glyph(character, style, shape);
    if (!slot.texture) continue;
    const Rect& texels = slot.pixels;
    const Size page = slot.texture->size();
    // One texel fills one grid pixel. Texel rows run downward, so top() is the lower edge and up
    // is subtracted.
    const auto vertex = [&](float across, float up, Color color) {
      return Vertex{grid.toPixels(pen + corner + Vec2{across, up}),
                    color,
                    {(texels.x + across) / page.width, (texels.top() - up) / page.height}};
    };
    const Color low = colorAt(corner.y);
    const Color high = colorAt(corner.y + texels.height);
    list_.add(*slot.texture, std::array{vertex(0, 0, low), vertex(texels.width, 0, low),
                                        vertex(texels.width, texels.height, high),
                                        vertex(0, texels.height, high)});
  }
}

}  // namespace pemo
