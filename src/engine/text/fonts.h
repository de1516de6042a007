#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/picture.h"
#include "engine/text/text_style.h"

namespace pemo {

class Files;
class Log;
class Pictures;
class Typeface;
struct GlyphImage;
struct GlyphShape;

/// A font of pictures. Lengths are design units; a cell is drawn centred on its advance.
struct BitmapFont {
  struct Glyph {
    Picture cell;
    float advance = 0;
  };

  std::string name;
  float lineHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
};

/// The typefaces and bitmap fonts, each opened when first used. It needs no window.
class Fonts {
 public:
  Fonts(Files& files, Pictures& pictures, Log& log);
  ~Fonts();

  /// How far a character moves the pen. One that the face lacks counts as the replacement mark.
  float advance(char32_t character, const TextStyle& style);
  /// The width of a text on one line.
  float measure(std::string_view text, const TextStyle& style);
  GlyphImage rasterise(char32_t character, const TextStyle& style, GlyphShape shape);

  /// The font of a `.fnt` file. An absent one is logged and null.
  std::shared_ptr<const BitmapFont> bitmapFont(std::string_view path);
  /// A font of equal cells, row by row, for the characters from `first` on.
  std::shared_ptr<const BitmapFont> digitAtlas(std::string_view path, Size cell, char32_t first);

  /// Forgets the bitmap fonts, so that updated files are found.
  void clear() { bitmapFonts_.clear(); }

 private:
  struct Metrics {
    char32_t shownAs = 0;
    float advance = 0;
  };
  struct Face {
    bool tried = false;
    std::unique_ptr<Typeface> typeface;
    std::unordered_map<char32_t, Metrics> metrics;
  };

  Face& faceOf(const TextStyle& style);
  static Metrics metricsOf(Face& face, char32_t character);

  Files& files_;
  Pictures& pictures_;
  Log& log_;
  std::array<Face, 4> faces_;
  std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> bitmapFonts_;
};

}  // namespace pemo
