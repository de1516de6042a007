#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/render/picture.h"
#include "engine/text/text_style.h"

namespace pemo {

class DrawList;
class TextureCache;

/// How a picture is laid on. `color` multiplies it.
struct Brush {
  Color color;
  Blend blend = Blend::normal;
  bool flipX = false;
  bool flipY = false;
};

/// A corner of a textured shape. `share` is its place in the picture: (0, 0) is the lower left
/// corner and (1, 1) the upper right.
struct PictureVertex {
  Vec2 position;
  Vec2 share;
  Color color;
};

/// What a node inherits from its ancestors and adds to for its descendants.
struct Cascade {
  Affine toPixels;
  Color color;  ///< The tint, with the opacity for alpha.
  bool gray = false;
};

/// What a node draws with, in its own space. Its tint, opacity, grey and clipping are applied.
class Painter {
 public:
  /// Lower left, lower right, upper right, upper left.
  template <class T>
  using Corners = std::array<T, 4>;

  Painter(DrawList& list, TextureCache& textures, const Cascade& cascade)
      : list_(list), textures_(textures), cascade_(cascade) {}

  void picture(const Picture& picture, Rect rect, Brush brush = {});
  /// Borders shrink in proportion where `rect` is too small for them.
  void nineSlice(const Picture& picture, Rect rect, Insets insets, Brush brush = {});
  /// The whole picture on any convex quad, as for a particle. An empty picture is plain colour.
  void quad(const Picture& picture, const Corners<Vec2>& corners, Color color = kWhite,
            Blend blend = Blend::normal);
  /// Each three vertices are a triangle. An empty picture is plain colour.
  void triangles(const Picture& picture, std::span<const PictureVertex> vertices,
                 Blend blend = Blend::normal);

  void fill(Rect rect, Color color) { gradient(rect, color, color); }
  void gradient(Rect rect, Color top, Color bottom) { gradient(rect, {bottom, bottom, top, top}); }
  void gradient(Rect rect, const Corners<Color>& colors);
  /// Fills the cells that are not 0, with hard edges. They run row by row from the top left.
  void bitmap(std::span<const std::uint8_t> cells, int columns, Rect rect, Color color);

  /// Draws glyphs with the style's shadow and outline. The node keeps `scale` between frames.
  void text(std::span<const PlacedGlyph> glyphs, const TextStyle& style, GlyphScale& scale);

 private:
  struct Mapping;
  struct GlyphGrid;

  bool mayShow(const Rect& rect) const;
  /// A colour as it goes into a vertex.
  Color shade(Color color, Blend blend = Blend::normal) const;
  /// `drawn` is the size that the picture takes in the node's space.
  Mapping map(const Picture& picture, Size drawn);
  /// Draws the part `shares` of a picture on `rect`.
  void patch(const Mapping& mapping, const Rect& rect, const Rect& shares, Color shaded);
  void glyphPass(std::span<const PlacedGlyph> glyphs, const TextStyle& style, const GlyphGrid& grid,
                 Vec2 offset);

  DrawList& list_;
  TextureCache& textures_;
  const Cascade& cascade_;
};

}  // namespace pemo
