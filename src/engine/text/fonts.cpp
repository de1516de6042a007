/*
 * Finds out how characters are drawn and how wide they are, from typefaces on the system and from
 * sheets of glyph pictures. Text goes through `faceOf`, which opens a face on first use, and
 * `metricsOf`, which remembers for each character what is shown in its place and how far it moves
 * the pen. Bitmap fonts read from a table are kept by path and shared, while digit atlases are
 * built anew on each call.
 */
#include "engine/text/fonts.h"

#include "base/error.h"
#include "base/log.h"
#include "base/utf8.h"
#include "engine/render/pictures.h"
#include "platform/files.h"
#include "platform/typeface.h"

namespace pemo {
namespace {

constexpr std::array kFontFolders{"/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk"};
constexpr int kSimplifiedChinese = 2;
constexpr char32_t kEmptyBox = U'□';

/// Controls, joiners, direction marks and variation selectors.
bool isInvisible(char32_t character) {
  return character < U' ' || (character >= 0x200b && character <= 0x200f) ||
         (character >= 0xfe00 && character <= 0xfe0f) || character == 0xfeff;
}

}  // namespace

Fonts::Fonts(Files& files, Pictures& pictures, Log& log)
    : files_(files), pictures_(pictures), log_(log) {}

// Defined here because `Typeface` is incomplete in the header, and freeing the faces needs the
// whole type.
Fonts::~Fonts() = default;

Fonts::Face& Fonts::faceOf(const TextStyle& style) {
  const bool serif = style.face == FontFace::serif;
  // Sans takes slots 0 and 1, serif 2 and 3, with bold the odd one of each pair.
  Face& face = faces_[serif * 2 + style.bold];
  // A failed search counts as tried too, so a missing face is logged once and not looked for
  // again.
  if (std::exchange(face.tried, true)) return face;

  const std::string name =
      fmt::format("Noto{}CJK-{}.ttc", serif ? "Serif" : "Sans", style.bold ? "Bold" : "Regular");
  for (const std::filesystem::path folder : kFontFolders) {
    face.typeface = Typeface::open(folder / name, kSimplifiedChinese);
    if (face.typeface) return face;
  }
  log_.missing(name);
  return face;
}

Fonts::Metrics Fonts::metricsOf(Face& face, char32_t character) {
  // Metrics are kept for a size of 1, so one entry serves every text size.
  const auto [entry, isNew] = face.metrics.try_emplace(character);
  // Without a typeface the entry stays zero: the character has no width and draws nothing.
  if (!isNew || !face.typeface) return entry->second;
  // A tab is as wide as an ideographic space. This must come before the next check, which would
  // drop it as a control.
  const char32_t wanted = character == U'\t' ? U'\u3000' : character;
  if (isInvisible(wanted)) return {};
  // The first candidate that the face has wins: the character itself, the replacement mark, then
  // an empty box.
  for (const char32_t candidate : {wanted, utf8::kReplacement, kEmptyBox}) {
    if (const auto advance = face.typeface->advance(candidate)) {
      return entry->second = {candidate, *advance};
    }
  }
  return {};
}

float Fonts::advance(char32_t character, const TextStyle& style) {
  return metricsOf(faceOf(style), character).advance * style.size;
}

float Fonts::measure(std::string_view text, const TextStyle& style) {
  float width = 0;
  for (const char32_t character : utf8::decode(text)) width += advance(character, style);
  return width;
}

GlyphImage Fonts::rasterise(char32_t character, const TextStyle& style, GlyphShape shape) {
  Face& face = faceOf(style);
  const char32_t shown = metricsOf(face, character).shownAs;
  // `shown` is zero whenever the typeface is null, so this test also guards the pointer.
  return shown ? face.typeface->rasterise(shown, shape) : GlyphImage();
}

std::shared_ptr<const BitmapFont> Fonts::bitmapFont(std::string_view path) {
  // Only fonts that were read are remembered; an absent file is looked for and logged again on
  // each call.
  if (const auto known = bitmapFonts_.find(path); known != bitmapFonts_.end()) return known->second;
  if (!files_.exists(path)) {
    log_.missing(path);
    return nullptr;
  }
  const Json table = files_.readJson(path);
  const Picture sheet = pictures_.getBeside(path, table.at("image").asString());
  BitmapFont font{std::string(path), table.at("lineHeight").asFloat() / Picture::kPixelsPerUnit};
  for (const auto& [key, glyph] : table.at("glyphs").members()) {
    const std::u32string characters = utf8::decode(key);
    // A key such as "10" decodes to two characters and is rejected.
    if (characters.size() != 1) glyph.reject("a glyph is named by one character");
    const auto number = [&glyph](std::string_view name) { return glyph.at(name).asFloat(); };
    font.glyphs[characters[0]] = {
        sheet.cutPixels({number("x"), number("y"), number("w"), number("h")}),
        number("advance") / Picture::kPixelsPerUnit};
  }
  // Stored only after all glyphs are read, so an exception on the way leaves no partial font
  // behind.
  return bitmapFonts_[std::string(path)] = std::make_shared<BitmapFont>(std::move(font));
}

std::shared_ptr<const BitmapFont> Fonts::digitAtlas(std::string_view path, Size cell,
                                                    char32_t first) {
  // This also keeps the divisions below away from zero.
  require(cell.width >= 1 && cell.height >= 1, "{}: a digit's cell needs a size", path);
  const Picture sheet = pictures_.get(path);
  if (!sheet) return nullptr;
  BitmapFont font{std::string(path), cell.height};
  // Rounding absorbs a small error in the sheet's size, which truncation would turn into a lost
  // column.
  const long columns = std::lround(sheet.size().width / cell.width);
  const long rows = std::lround(sheet.size().height / cell.height);
  for (long index = 0; index < columns * rows; ++index) {
    // With 10 columns, index 13 is column 3 of row 1.
    const Vec2 corner =
        cell.at({static_cast<float>(index % columns), static_cast<float>(index / columns)});
    font.glyphs[first++] = {sheet.cut({corner.x, corner.y, cell.width, cell.height}), cell.width};
  }
  return std::make_shared<BitmapFont>(std::move(font));
}

}  // namespace pemo
