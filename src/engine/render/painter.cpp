/*
 * Turns the drawing calls of one node into textured polygons for the draw list. Rectangles are
 * first tested against the clip; then map finds the texture and the part of it to read, shade
 * works out the vertex colour, and the corners go through the cascade's transform to pixels. Plain
 * shapes take the same path with a white slot, so they can share a batch with pictures on the same
 * texture. Positions and shares run upward but texture rows run downward, and map makes the turn.
 */
#include "engine/render/painter.h"

#include "engine/render/draw_list.h"
#include "engine/render/pixel_ops.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace pemo {
namespace {

constexpr Painter::Corners<Vec2> kWholePicture{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

Painter::Corners<Vec2> cornersOf(const Rect& r) {
  return {{{r.x, r.y}, {r.right(), r.y}, {r.right(), r.top()}, {r.x, r.top()}}};
}

float distance(Vec2 a, Vec2 b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

/// How often to halve a picture so that the filter, which reads two texels across, misses none.
int levelFor(Size texels, Size drawn, const Affine& t) {
  // Frame pixels to a texel along each axis. The larger decides, so a picture squashed one way
  // stays sharp the other. 400 texels on 90 pixels give 0.225, then 0.45, then 0.9, which is level
  // 2.
  const float across = distance({t.a, t.b}, {}) * std::abs(drawn.width) / texels.width;
  const float up = distance({t.c, t.d}, {}) * std::abs(drawn.height) / texels.height;
  int level = 0;
  for (float scale = std::max(across, up); scale < 0.5f && level + 1 < PictureSource::kLevels;
       scale *= 2) {
    ++level;
  }
  return level;
}

/// The part of a source to read. Edges that were cut draw back by half a texel, which keeps the
/// filter off the neighbouring frame.
Rect safeArea(const Rect& area, Size source) {
  // Rows count downward here, so top() is the lower edge. A cut from 10 to 20 in a wider source
  // reads 10.5 to 19.5, and a cut one pixel wide reads just the middle of it.
  const auto margin = [](bool isCut) { return isCut ? 0.5f : 0.0f; };
  const float left = area.x + margin(area.x > 0);
  const float top = area.y + margin(area.y > 0);
  return {left, top, area.right() - margin(area.right() < source.width) - left,
          area.top() - margin(area.top() < source.height) - top};
}

/// The four places along one axis at which a nine-slice is cut.
struct Cuts {
  std::array<float, 4> places;
  std::array<float, 4> shares;
};

// With length 100, natural 50 and borders of 10, the places are 0, 10, 90, 100 and the shares 0,
// 0.2, 0.8, 1. With length 30 and borders of 20 and 40, squeeze is 0.5 and the places are 0, 10,
// 10, 30, so the middle vanishes. A flip mirrors the places but not the shares, which gives cells
// of negative size.
Cuts cutsAlong(float start, float length, float natural, float low, float high, bool flipped) {
  const float squeeze = low + high > length ? length / (low + high) : 1;
  // Borders that meet leave no middle; the line where they do is stretched.
  const float whole = std::max(natural, low + high);
  Cuts cuts{{0, low * squeeze, length - high * squeeze, length},
            {0, low / whole, 1 - high / whole, 1}};
  for (float& place : cuts.places) place = start + (flipped ? length - place : place);
  return cuts;
}

}  // namespace

/// From shares of a picture to shares of its texture.
struct Painter::Mapping {
  Texture* texture = nullptr;
  Vec2 origin;
  Size extent;

  Vec2 operator()(Vec2 share) const { return origin + extent.at(share); }
};

bool Painter::mayShow(const Rect& rect) const {
  return list_.mayShow(cascade_.toPixels.bounds(rect));
}

Color Painter::shade(Color color, Blend blend) const {
  // The tint comes before the grey, so it loses its hue as well. Both work on straight colour,
  // before alpha is multiplied in.
  color = modulate(color, cascade_.color);
  color = premultiplied(cascade_.gray ? grayed(color) : color);
  // With premultiplied alpha, light that covers nothing is added.
  if (blend == Blend::additive) color.a = 0;
  return color;
}

Painter::Mapping Painter::map(const Picture& picture, Size drawn) {
  const TextureSlot* slot = nullptr;
  // Without a picture, each share lands on the middle of the white slot, away from its edges.
  Rect part{0.5f, 0.5f, 0, 0};
  if (PictureSource* source = picture.source()) {
    const Size whole = source->pixels;
    const bool isWhole = picture.area().size() == whole;
    // A cut reads the full size, because the margin of safeArea is half a texel at that size and
    // would be less on a smaller level.
    slot = textures_.picture(*source, cascade_.gray,
                             isWhole ? levelFor(whole, drawn, cascade_.toPixels) : 0);
    const Rect area = safeArea(picture.area(), whole);
    part = {area.x / whole.width, area.y / whole.height, area.width / whole.width,
            area.height / whole.height};
  } else {
    slot = &textures_.white();
  }
  // The mapping then has no texture, which callers must check before they draw a picture.
  if (!slot) return {};
  const Rect& place = slot->pixels;
  const Size page = slot->texture->size();
  // The origin is the lower left corner, and the negative height lets shares run up while rows run
  // down. A whole picture in a slot 64 high, at the top of a page of 256, gives 0.25 and -0.25.
  return {slot->texture.get(),
          {(place.x + part.x * place.width) / page.width,
           (place.y + part.top() * place.height) / page.height},
          {part.width * place.width / page.width, -part.height * place.height / page.height}};
}

void Painter::patch(const Mapping& mapping, const Rect& rect, const Rect& shares, Color shaded) {
  // Negative sizes must pass: flipped nine-slices and the rows of bitmap have them.
  if (!mapping.texture || rect.width == 0 || rect.height == 0) return;
  const Corners<Vec2> places = cornersOf(rect);
  const Corners<Vec2> parts = cornersOf(shares);
  Corners<Vertex> vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {cascade_.toPixels(places[i]), shaded, mapping(parts[i])};
  }
  list_.add(*mapping.texture, vertices);
}

void Painter::picture(const Picture& picture, Rect rect, Brush brush) {
  if (!picture || !mayShow(rect)) return;
  // A flipped axis starts at share 1 and runs by -1.
  const Vec2 start{brush.flipX ? 1.0f : 0.0f, brush.flipY ? 1.0f : 0.0f};
  patch(map(picture, rect.size()), rect, {start.x, start.y, 1 - 2 * start.x, 1 - 2 * start.y},
        shade(brush.color, brush.blend));
}

void Painter::nineSlice(const Picture& picture, Rect rect, Insets insets, Brush brush) {
  if (!picture || rect.width <= 0 || rect.height <= 0 || !mayShow(rect)) return;
  const Size natural = picture.size();
  // Measured at the natural size rather than that of rect, since the borders keep theirs.
  const Mapping mapping = map(picture, natural);
  const Color color = shade(brush.color, brush.blend);
  const Cuts xs =
      cutsAlong(rect.x, rect.width, natural.width, insets.left, insets.right, brush.flipX);
  // The bottom border is the low one, as y runs upward in the node.
  const Cuts ys =
      cutsAlong(rect.y, rect.height, natural.height, insets.bottom, insets.top, brush.flipY);
  const auto cell = [](const auto& x, const auto& y, int column, int row) {
    return Rect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      patch(mapping, cell(xs.places, ys.places, column, row),
            cell(xs.shares, ys.shares, column, row), color);
    }
  }
}

void Painter::quad(const Picture& picture, const Corners<Vec2>& corners, Color color, Blend blend) {
  const Mapping mapping =
      map(picture, {distance(corners[0], corners[1]), distance(corners[0], corners[3])});
  if (!mapping.texture) return;
  const Color shaded = shade(color, blend);
  Corners<Vertex> vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {cascade_.toPixels(corners[i]), shaded, mapping(kWholePicture[i])};
  }
  list_.add(*mapping.texture, vertices);
}

void Painter::triangles(const Picture& picture, std::span<const PictureVertex> vertices,
                        Blend blend) {
  const Mapping mapping = map(picture, picture.size());
  if (!mapping.texture) return;
  const auto convert = [&](const PictureVertex& v) {
    return Vertex{cascade_.toPixels(v.position), shade(v.color, blend), mapping(v.share)};
  };
  // One or two vertices left over at the end are not drawn.
  for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
    list_.add(*mapping.texture,
              std::array{convert(vertices[0]), convert(vertices[1]), convert(vertices[2])});
  }
}

void Painter::gradient(Rect rect, const Corners<Color>& colors) {
  if (std::ranges::max(colors, {}, &Color::a).a == 0 || !mayShow(rect)) return;
  const Mapping white = map({}, {});
  const Corners<Vec2> places = cornersOf(rect);
  Corners<Vertex> vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Each corner reads the same white point, so the colours alone vary across the shape.
    vertices[i] = {cascade_.toPixels(places[i]), shade(colors[i]), white.origin};
  }
  list_.add(*white.texture, vertices);
}

void Painter::bitmap(std::span<const std::uint8_t> cells, int columns, Rect rect, Color color) {
  if (columns <= 0 || !mayShow(rect)) return;
  // Cells after the last full row are left out: 10 cells in 4 columns make 2 rows. With no full
  // row the loop does not run, so y never divides by 0.
  const int rows = static_cast<int>(cells.size()) / columns;
  const Mapping white = map({}, {});
  const Color shaded = shade(color);
  // Edges come from the cell's number rather than from summed widths, so rounding does not build
  // up along a row.
  const auto x = [&](int column) { return rect.x + rect.width * column / columns; };
  const auto y = [&](int row) { return rect.top() - rect.height * row / rows; };
  for (int index = 0; index < rows * columns; ++index) {
    if (cells[index] == 0) continue;
    const int column = index % columns;
    const int row = index / columns;
    patch(white, {x(column), y(row), x(column + 1) - x(column), y(row + 1) - y(row)}, {}, shaded);
  }
}

}  // namespace pemo
