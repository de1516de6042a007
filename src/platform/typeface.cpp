#include "platform/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

namespace pemo {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos fixed(float pixels) { return std::lround(pixels * 64); }

/// Blending without regard to gamma makes light text look thin; fuller edges make up for it.
std::uint8_t strengthen(int coverage) {
  constexpr int kDivisor = 255 * 3;
  return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / kDivisor);
}

/// Paints `glyph` over what `image` holds already. It must fit.
void paint(const FT_BitmapGlyphRec& glyph, GlyphImage& image) {
  const int left = glyph.left - static_cast<int>(image.corner.x);
  const int top = static_cast<int>(image.corner.y) + image.bitmap.height - glyph.top;
  const int width = std::min<int>(glyph.bitmap.width, image.bitmap.width - left);
  const int height = std::min<int>(glyph.bitmap.rows, image.bitmap.height - top);
  for (int y = std::max(0, -top); y < height; ++y) {
    for (int x = std::max(0, -left); x < width; ++x) {
      Color& pixel = image.bitmap.at(left + x, top + y);
      const int coverage = strengthen(glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
      const auto alpha = static_cast<std::uint8_t>(std::min(255, pixel.a + coverage));
      pixel = {alpha, alpha, alpha, alpha};
    }
  }
}

class FreeTypeface final : public Typeface {
 public:
  FreeTypeface(const std::filesystem::path& file, int faceIndex) {
    if (FT_Init_FreeType(&library_) == 0) FT_New_Face(library_, file.c_str(), faceIndex, &face_);
  }
  ~FreeTypeface() override { FT_Done_FreeType(library_); }

  bool isOpen() const { return face_ != nullptr; }

  std::optional<float> advance(char32_t character) override {
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    FT_Fixed units = 0;
    if (index == 0 || FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &units)) return std::nullopt;
    return static_cast<float>(units) / face_->units_per_EM;
  }

  GlyphImage rasterise(char32_t character, GlyphShape shape) override {
    // Light hinting puts level strokes on pixel rows and leaves widths as they were measured.
    if (FT_Set_Char_Size(face_, 0, fixed(shape.size), 0, 0) ||
        FT_Load_Char(face_, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
      return {};
    }
    FT_Outline_Translate(&face_->glyph->outline, fixed(shape.shift), 0);
    const Glyph body = render(0);
    const Glyph rim = shape.outline > 0 ? render(shape.outline) : nullptr;
    if (!body) return {};

    // A clear margin lets the edges fade out when the glyph is drawn scaled or turned.
    const FT_BitmapGlyphRec& outer = rim ? *rim : *body;
    const int rows = static_cast<int>(outer.bitmap.rows);
    if (rows == 0) return {};
    GlyphImage image{Bitmap(static_cast<int>(outer.bitmap.width) + 2, rows + 2),
                     {outer.left - 1.0f, outer.top - rows - 1.0f}};
    paint(*body, image);
    if (rim) paint(*rim, image);
    return image;
  }

 private:
  struct FreeGlyph {
    void operator()(FT_BitmapGlyph glyph) const { FT_Done_Glyph(&glyph->root); }
  };
  using Glyph = std::unique_ptr<FT_BitmapGlyphRec, FreeGlyph>;

  /// The loaded glyph, or with a `radius` the trace of a round pen along its edges.
  Glyph render(float radius) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face_->glyph, &glyph)) return nullptr;
    if (FT_Stroker pen = nullptr; radius > 0 && FT_Stroker_New(library_, &pen) == 0) {
      FT_Stroker_Set(pen, fixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_Stroke(&glyph, pen, true);
      FT_Stroker_Done(pen);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
      FT_Done_Glyph(glyph);
      return nullptr;
    }
    return Glyph(reinterpret_cast<FT_BitmapGlyph>(glyph));
  }

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace

std::unique_ptr<Typeface> Typeface::open(const std::filesystem::path& file, int faceIndex) {
  auto face = std::make_unique<FreeTypeface>(file, faceIndex);
  return face->isOpen() ? std::move(face) : nullptr;
}

}  // namespace pemo
