#include "engine/render/painter.h"

namespace pemo {

void Painter::picture(const Picture&, Rect, Brush) { (void)list_, (void)textures_, (void)cascade_; }
void Painter::nineSlice(const Picture&, Rect, Insets, Brush) {}
void Painter::quad(const Picture&, const Corners<Vec2>&, Color, Blend) {}
void Painter::triangles(const Picture&, std::span<const PictureVertex>, Blend) {}
void Painter::gradient(Rect, const Corners<Color>&) {}
void Painter::bitmap(std::span<const std::uint8_t>, int, Rect, Color) {}
void Painter::text(std::span<const PlacedGlyph>, const TextStyle&, GlyphScale&) {}

}  // namespace pemo
