#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/line_breaks.h"
#include "engine/text/text_style.h"
#include "engine/widgets/widget.h"

namespace pemo {

struct BitmapFont;

/// A text in one style, anchored at its centre. It takes the size of its text, unless `setSize`
/// gives it a box or `setWrapWidth` a width.
class Label : public Widget {
 public:
  /// What becomes of a text that is too long. The last two keep to the lines that the box has room
  /// for, and to one line where only the width is given.
  enum class Overflow { wrap, shrink, ellipsis };

  explicit Label(Stage& stage, std::string_view text = {}, TextStyle style = {});

  Label& setText(std::string_view text);
  const std::string& text() const { return text_; }
  std::optional<std::string> shownText() const override { return text_; }

  const TextStyle& style() const { return style_; }
  Label& setStyle(const TextStyle& style);
  /// A plain colour, in place of any gradient.
  Label& setTextColor(Color color);
  Label& setFontSize(float size);
  Label& setOutline(TextOutline outline);
  Label& setAlignment(HAlign horizontal, VAlign vertical = VAlign::centre);

  /// Draws with a `.fnt` font at its own size. Of the style, the colour, the alignment and the line
  /// spacing still apply.
  Label& setBitmapFont(std::string_view path);
  /// The same with a picture of equal cells (in design units), for the characters from `first` on.
  Label& setDigitAtlas(std::string_view path, Size cell, char32_t first = U'0');

  /// Fixes the width and lets the height follow the text; 0 frees both.
  Label& setWrapWidth(float width);
  Label& setOverflow(Overflow overflow);

  /// The room that the text itself takes.
  Size textSize() const { return textSize_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  /// The text as it is laid out, with a line feed between lines.
  std::string wrappedText() const;
  /// The caret before the character `index`, in the label's own space: no width, one line high.
  Rect caretRect(std::size_t index) const;
  /// The index of the caret nearest to a point of the label's own space.
  std::size_t caretIndexAt(Vec2 local) const;

  void draw(Painter& painter) const override;

 protected:
  Label(const Label&) = default;
  std::unique_ptr<Node> cloneSelf() const override;
  void onResized() override;

 private:
  Label& layOut();
  float advanceOf(char32_t character) const;
  float lineHeight() const;
  float linePitch() const { return lineHeight() + style_.lineSpacing * shrink_; }
  std::size_t linesAllowed() const;
  void breakAt(float width);
  void shrinkToFit(float width);
  void cutToFit(float width);
  void placeGlyphs();
  /// The left end of a line, half-way up.
  Vec2 lineStart(std::size_t line) const;

  std::string text_;
  TextStyle style_;
  std::shared_ptr<const BitmapFont> bitmapFont_;
  float wrapWidth_ = 0;
  Overflow overflow_ = Overflow::wrap;

  std::u32string characters_;
  std::vector<float> advances_;  ///< Before shrinking, as are the widths of `lines_`.
  std::vector<TextLine> lines_;
  float shrink_ = 1;
  Size textSize_;
  std::vector<PlacedGlyph> glyphs_;
  mutable GlyphScale glyphScale_;
};

}  // namespace pemo
