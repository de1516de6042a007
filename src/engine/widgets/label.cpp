/*
 * Turns a text into placed glyphs. Setters that affect the geometry run `layOut`, which measures
 * the characters, breaks them into lines, shrinks or cuts them to fit, and then sets the size and
 * places the glyphs. The caret methods and `draw` read the results of the last layout. Colour and
 * outline are read only when drawing, so their setters skip it.
 */
#include "engine/widgets/label.h"

#include "base/log.h"
#include "base/utf8.h"
#include "engine/render/painter.h"
#include "engine/stage.h"
#include "engine/text/fonts.h"

namespace pemo {
namespace {

constexpr char32_t kEllipsis = U'…';

}  // namespace

Label::Label(Stage& stage, std::string_view text, TextStyle style)
    : Widget(stage), text_(text), style_(style) {
  setAnchor(kCentre);
  layOut();
}

std::unique_ptr<Node> Label::cloneSelf() const { return std::unique_ptr<Node>(new Label(*this)); }

Label& Label::setText(std::string_view text) {
  if (text == text_) return *this;
  text_ = text;
  return layOut();
}

Label& Label::setStyle(const TextStyle& style) {
  style_ = style;
  return layOut();
}

Label& Label::setTextColor(Color color) {
  style_.color = color;
  style_.bottomColor.reset();
  return *this;
}

Label& Label::setFontSize(float size) {
  style_.size = size;
  return layOut();
}

Label& Label::setOutline(TextOutline outline) {
  style_.outline = outline;
  return *this;
}

Label& Label::setAlignment(HAlign horizontal, VAlign vertical) {
  style_.hAlign = horizontal;
  style_.vAlign = vertical;
  return layOut();
}

Label& Label::setBitmapFont(std::string_view path) {
  bitmapFont_ = stage().fonts().bitmapFont(path);
  return layOut();
}

Label& Label::setDigitAtlas(std::string_view path, Size cell, char32_t first) {
  bitmapFont_ = stage().fonts().digitAtlas(path, cell, first);
  return layOut();
}

Label& Label::setWrapWidth(float width) {
  wrapWidth_ = width;
  // `layOut` prefers a fixed size to the wrap width, so the fixed size has to go first.
  freeSize();
  return layOut();
}

Label& Label::setOverflow(Overflow overflow) {
  overflow_ = overflow;
  return layOut();
}

void Label::onResized() {
  // Without a fixed size, the size itself comes from `layOut`, so there is nothing to lay out
  // anew.
  if (hasFixedSize()) layOut();
}

float Label::advanceOf(char32_t character) const {
  if (!bitmapFont_) return stage().fonts().advance(character, style_);
  const auto glyph = bitmapFont_->glyphs.find(character);
  if (glyph != bitmapFont_->glyphs.end()) return glyph->second.advance;

  constexpr float kSpaceToLineHeight = 0.2f;
  // Stands in for a space that the font lacks: 8 units at a line height of 40.
  if (character == U' ') return bitmapFont_->lineHeight * kSpaceToLineHeight;
  if (character != U'\n') {
    // A character without a glyph is logged and takes no width.
    log().missing(fmt::format("{}: \"{}\"", bitmapFont_->name, utf8::encode({&character, 1})));
  }
  return 0;
}

float Label::lineHeight() const {
  return (bitmapFont_ ? bitmapFont_->lineHeight : style_.lineHeight()) * shrink_;
}

std::size_t Label::linesAllowed() const {
  constexpr float kSlack = 0.5f;
  if (!hasFixedSize() || linePitch() <= 0) return 1;
  // The slack keeps rounding from costing a line. With a height of 100, a line height of 30 and a
  // pitch of 35, this is 70.5 / 35 = 2.01, so three lines fit.
  const float afterFirst = (size().height + kSlack - lineHeight()) / linePitch();
  return 1 + static_cast<std::size_t>(std::max(afterFirst, 0.0f));
}

Label& Label::layOut() {
  characters_ = utf8::decode(text_);
  advances_.clear();
  for (const char32_t character : characters_) advances_.push_back(advanceOf(character));

  const float width = hasFixedSize() ? size().width : wrapWidth_;
  // Reset before breaking, since the line height and the break width depend on it.
  shrink_ = 1;
  breakAt(width);
  if (width > 0 && overflow_ == Overflow::shrink) shrinkToFit(width);
  if (width > 0 && overflow_ == Overflow::ellipsis) cutToFit(width);

  textSize_ = {widest(lines_) * shrink_, lineHeight() + linePitch() * (lineCount() - 1)};
  setNaturalSize({width > 0 ? width : textSize_.width, textSize_.height});
  placeGlyphs();
  return *this;
}

void Label::breakAt(float width) { lines_ = breakLines(characters_, advances_, width / shrink_); }

void Label::shrinkToFit(float width) {
  constexpr float kStep = 0.96f;
  constexpr float kSmallest = 0.2f;
  // A box that is one line high keeps to one line, however small the text gets.
  if (linesAllowed() == 1) {
    breakAt(0);
    // A line of 250 in a width of 200 shrinks to 0.8; one that fits keeps 1.
    shrink_ = width / std::max(width, widest(lines_));
    return;
  }
  // Each step makes the text 4% smaller, which fits more characters in a line and more lines in
  // the box. It ends at about a fifth of the size, even if the text is still too long.
  while (lines_.size() > linesAllowed() && shrink_ > kSmallest) {
    shrink_ *= kStep;
    breakAt(width);
  }
}

void Label::cutToFit(float width) {
  if (lines_.size() <= linesAllowed()) return;
  lines_.resize(linesAllowed());
  TextLine& last = lines_.back();
  const float mark = advanceOf(kEllipsis);
  // Fills the last line afresh, with the ellipsis already counted in its width. With a width of
  // 100, a mark of 10 and characters of 20, four characters fit: 10 + 80 = 90.
  last = {last.begin, last.begin, mark};
  while (last.end + 1 < characters_.size() && characters_[last.end] != U'\n' &&
         last.width + advances_[last.end] <= width) {
    last.width += advances_[last.end++];
  }
  // Overwrites the first character left out, in the layout's copy only; `text()` still gives the
  // whole text.
  characters_[last.end] = kEllipsis;
  advances_[last.end++] = mark;
}

Vec2 Label::lineStart(std::size_t line) const {
  // Negative when the text is higher than the box and not aligned to the top, so that it then juts
  // out above.
  const float above = (size().height - textSize_.height) * shareBefore(style_.vAlign);
  return {(size().width - lines_[line].width * shrink_) * shareBefore(style_.hAlign),
          size().height - above - lineHeight() / 2 - linePitch() * line};
}

void Label::placeGlyphs() {
  glyphs_.clear();
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    Vec2 pen = lineStart(line);
    for (std::size_t index = lines_[line].begin; index < lines_[line].end; ++index) {
      glyphs_.push_back({characters_[index], pen});
      pen.x += advances_[index] * shrink_;
    }
  }
}

std::string Label::wrappedText() const {
  std::u32string result;
  for (const TextLine& line : lines_) {
    result.append(characters_, line.begin, line.end - line.begin).push_back(U'\n');
  }
  // Drops the line feed after the last line.
  result.pop_back();
  return utf8::encode(result);
}

Rect Label::caretRect(std::size_t index) const {
  index = std::min(index, lines_.back().end);
  // Finds the last line that begins at or before the index. With lines beginning at 0, 5 and 9,
  // index 5 gives the second line, so a caret at a wrap stands at the start of the new line.
  const auto line = std::ranges::upper_bound(lines_, index, {}, &TextLine::begin) - 1;
  const Vec2 start = lineStart(line - lines_.begin());
  const float before =
      std::accumulate(advances_.begin() + line->begin, advances_.begin() + index, 0.0f);
  return {start.x + before * shrink_, start.y - lineHeight() / 2, 0, lineHeight()};
}

std::size_t Label::caretIndexAt(Vec2 local) const {
  std::size_t line = 0;
  while (line + 1 < lines_.size() && local.y < lineStart(line).y - linePitch() / 2) ++line;
  float x = lineStart(line).x;
  std::size_t index = lines_[line].begin;
  for (; index < lines_[line].end; ++index) {
    const float advance = advances_[index] * shrink_;
    // A glyph's middle decides the side: for one 20 wide at 40, a point at 49 gives the caret
    // before it and one at 51 the caret after it.
    if (local.x < x + advance / 2) break;
    x += advance;
  }
  return index;
}

void Label::draw(Painter& painter) const {
  if (!bitmapFont_) {
    TextStyle shrunk = style_;
    // `glyphs_` already holds shrunk positions, so only the size and the outline remain to be
    // scaled.
    shrunk.size *= shrink_;
    shrunk.outline.width *= shrink_;
    return painter.text(glyphs_, shrunk, glyphScale_);
  }
  for (const auto& [character, position] : glyphs_) {
    const auto found = bitmapFont_->glyphs.find(character);
    if (found == bitmapFont_->glyphs.end()) continue;
    const auto& [cell, advance] = found->second;
    const Vec2 extent = cell.size().at({shrink_, shrink_});
    // The pen is at the left end, half-way up, and the cell is centred on the advance. Unshrunk, a
    // cell 30 wide with an advance of 20 at pen 100 starts at 95.
    const Vec2 corner = position + Vec2{advance * shrink_ / 2, 0} - extent / 2;
    painter.picture(cell, {corner.x, corner.y, extent.x, extent.y}, {style_.color});
  }
}

}  // namespace pemo
