/*
 * Keeps the text as three parallel arrays, which give each character, its advance and the run it
 * belongs to; the runs hold the style, picture or room. Additions append to these and lay the
 * whole text out again. layOut() breaks the lines, sets the natural size and leaves positions in
 * the runs, from which draw() works without measuring anew. Pictures and spaces flow along as one
 * placeholder character each.
 */
#include "engine/widgets/rich_text.h"

#include "base/utf8.h"
#include "engine/render/painter.h"
#include "engine/render/pictures.h"
#include "engine/stage.h"
#include "engine/text/fonts.h"
#include "engine/text/line_breaks.h"

namespace pemo {
namespace {

constexpr char32_t kPlaceholder = U'\uFFFC';

}  // namespace

RichText::RichText(Stage& stage, TextStyle style) : Widget(stage), style_(style) {
  setAnchor(kCentre);
}

std::unique_ptr<Node> RichText::cloneSelf() const {
  return std::unique_ptr<Node>(new RichText(*this));
}

RichText& RichText::addText(std::string_view text, Color color) {
  TextStyle coloured = style_;
  coloured.color = color;
  // Otherwise the bottom colour of the default style would carry over into a run that asked for a
  // single colour.
  coloured.bottomColor.reset();
  return addText(text, coloured);
}

RichText& RichText::addText(std::string_view text, const TextStyle& style) {
  // The run must be there before its characters, as append() assigns them to the last run.
  runs_.push_back({style});
  for (const char32_t character : utf8::decode(text)) {
    append(character, stage().fonts().advance(character, style));
  }
  return layOut();
}

RichText& RichText::addPicture(std::string_view path, float height) {
  const Picture picture = stage().pictures().get(path);
  // A missing picture adds no run, so later runs move up by one number.
  if (!picture) return *this;
  const Size natural = picture.size();
  // Keeps the proportions: 100 by 50 at height 25 becomes 50 by 25.
  const Size shown = height > 0 ? Size{natural.width * height / natural.height, height} : natural;
  runs_.push_back({.picture = picture, .box = shown});
  append(kPlaceholder, shown.width);
  return layOut();
}

void RichText::addSpace(Size size) {
  runs_.push_back({.box = size});
  append(kPlaceholder, size.width);
  layOut();
}

void RichText::append(char32_t character, float advance) {
  characters_.push_back(character);
  advances_.push_back(advance);
  runOf_.push_back(runs_.size() - 1);
}

RichText& RichText::clear() {
  runs_.clear();
  characters_.clear();
  advances_.clear();
  runOf_.clear();
  return layOut();
}

RichText& RichText::setWrapWidth(float width) {
  wrapWidth_ = width;
  // A fixed size would take precedence over the wrap width in layOut().
  freeSize();
  return layOut();
}

void RichText::onResized() {
  // Only a fixed size is an input of the layout; otherwise the size is its result.
  if (hasFixedSize()) layOut();
}

RichText& RichText::layOut() {
  const float width = hasFixedSize() ? size().width : wrapWidth_;
  const std::vector<TextLine> lines = breakLines(characters_, advances_, width);
  const auto heightOf = [this](const TextLine& line) {
    // An empty line is as high as the default style, any other as its tallest run.
    float height = line.begin == line.end ? style_.lineHeight() : 0;
    for (auto i = line.begin; i < line.end; ++i)
      height = std::max(height, runs_[runOf_[i]].height());
    return height;
  };

  // Spacing stands only between lines: two lines of 20 with spacing 4 give -4 + 24 + 24 = 44.
  float height = -style_.lineSpacing;
  for (const TextLine& line : lines) height += heightOf(line) + style_.lineSpacing;
  setNaturalSize({width > 0 ? width : widest(lines), height});

  for (Run& run : runs_) run.glyphs.clear();
  // Read back after setNaturalSize(), because a fixed box may be higher than its content and is
  // filled from its top.
  float top = size().height;
  for (const TextLine& line : lines) {
    // The pen runs along the middle of the line, so runs of different heights are centred on each
    // other.
    Vec2 pen{(size().width - line.width) * shareBefore(style_.hAlign), top - heightOf(line) / 2};
    for (auto i = line.begin; i < line.end; ++i) {
      runs_[runOf_[i]].glyphs.push_back({characters_[i], pen});
      pen.x += advances_[i];
    }
    top -= heightOf(line) + style_.lineSpacing;
  }
  // Called once the glyphs are placed, so that a subclass can ask runStart() for its spaces.
  onLaidOut();
  return *this;
}

std::optional<std::string> RichText::shownText() const {
  std::u32string text = characters_;
  std::erase(text, kPlaceholder);
  return utf8::encode(text);
}

void RichText::draw(Painter& painter) const {
  for (const Run& run : runs_) {
    if (run.picture) {
      const auto [width, height] = *run.box;
      // A picture's run has exactly one placeholder, which layOut() has placed.
      const Vec2 left = run.glyphs.front().position;
      painter.picture(run.picture, {left.x, left.y - height / 2, width, height});
    } else if (!run.box) {
      painter.text(run.glyphs, run.style, run.glyphScale);
    }
  }
}

}  // namespace pemo
