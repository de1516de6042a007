/*
 * Reads the keys for the look of text, shared by labels, rich text, edit boxes and button titles.
 * `readTextStyle` changes only what the keys mention in the style it is given, which lets callers
 * layer styles; `applyLabelKeys` does this on a label's present style and then adds the keys only
 * labels have.
 */
#include "engine/layout/text_keys.h"

#include "engine/layout/values.h"
#include "engine/widgets/label.h"

namespace pemo::layout {
namespace {

void readColor(const Json& value, TextStyle& style) {
  style.color = toColor(value.isArray() ? value.at(0) : value);
  // A single colour also clears the bottom colour, or a gradient from the underlying style would
  // show through.
  style.bottomColor = value.isArray() ? std::optional(toColor(value.at(1))) : std::nullopt;
}

// True gives the default shadow and false removes an inherited one. A string changes only the
// colour, and an array is [x, y, colour].
std::optional<TextShadow> toShadow(const Json& value) {
  if (value.isBool()) return value.asBool() ? std::optional(TextShadow{}) : std::nullopt;
  if (value.isString()) return TextShadow{.color = toColor(value)};
  return TextShadow{toVec2(value), toColor(value.at(2))};
}

}  // namespace

TextStyle readTextStyle(Properties& keys, TextStyle style) {
  style.size = keys.get("fontSize", style.size);
  style.bold = keys.get("bold", style.bold);
  style.lineSpacing = keys.get("lineSpacing", style.lineSpacing);
  if (const Json* color = keys.find("color")) readColor(*color, style);
  if (const Json* shadow = keys.find("shadow")) style.shadow = toShadow(*shadow);
  if (const Json* outline = keys.find("outline")) {
    // Written as [width, colour]; both parts are needed.
    style.outline = {outline->at(0).asFloat(), toColor(outline->at(1))};
  }
  if (const Json* face = keys.find("face")) {
    style.face = toChoice<FontFace>(*face, {{"sans", FontFace::sans}, {"serif", FontFace::serif}});
  }
  if (const Json* align = keys.find("align")) {
    using enum HAlign;
    style.hAlign = toChoice<HAlign>(*align, {{"left", left}, {"center", centre}, {"right", right}});
  }
  if (const Json* align = keys.find("valign")) {
    using enum VAlign;
    style.vAlign = toChoice<VAlign>(*align, {{"top", top}, {"center", centre}, {"bottom", bottom}});
  }
  return style;
}

void applyLabelKeys(Label& label, Properties& keys) {
  label.setStyle(readTextStyle(keys, label.style()));
  if (const Json* font = keys.find("font")) label.setBitmapFont(font->asString());
  if (const Json* atlas = keys.find("atlas")) {
    // "cell" is required once there is an atlas. Without "atlas", neither "cell" nor "first" is
    // read.
    const Vec2 cell = toVec2(keys.at("cell"));
    const std::string first = keys.get("first", "0");
    label.setDigitAtlas(atlas->asString(), {cell.x, cell.y}, static_cast<char32_t>(first[0]));
  }
  if (const Json* wrap = keys.find("wrap")) {
    // For a parent 300 wide, "100%-40" wraps at 260.
    label.setWrapWidth(toLength(*wrap).of(keys.parentSize().width));
  }
  if (const Json* overflow = keys.find("overflow")) {
    using enum Label::Overflow;
    label.setOverflow(toChoice<Label::Overflow>(
        *overflow, {{"wrap", wrap}, {"shrink", shrink}, {"ellipsis", ellipsis}}));
  }
}

}  // namespace pemo::layout
