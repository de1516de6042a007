#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "engine/text/text_style.h"
#include "engine/widgets/widget.h"

namespace pemo {

/// Runs of differently styled text and pictures that flow as one text, anchored at its centre.
/// It takes the size of its content, unless `setSize` gives it a box (filled from the top) or
/// `setWrapWidth` a width.
class RichText : public Widget {
 public:
  /// `style` is that of runs which name none, and gives the lines their alignment and spacing.
  explicit RichText(Stage& stage, TextStyle style = {});

  RichText& addText(std::string_view text) { return addText(text, style_); }
  RichText& addText(std::string_view text, Color color);
  RichText& addText(std::string_view text, const TextStyle& style);
  /// At its own size, or scaled to `height`.
  RichText& addPicture(std::string_view path, float height = 0);
  RichText& clear();

  const TextStyle& style() const { return style_; }
  /// Fixes the width and lets the height follow the content; 0 frees both.
  RichText& setWrapWidth(float width);

  std::optional<std::string> shownText() const override;
  void draw(Painter& painter) const override;

 protected:
  RichText(const RichText&) = default;
  std::unique_ptr<Node> cloneSelf() const override;
  void onResized() override;

  /// Adds a run that only takes room, for something that a subclass puts there.
  void addSpace(Size size);
  /// The left end of a picture or space, half-way up. Runs count from 0, in the order added.
  Vec2 runStart(std::size_t run) const { return runs_.at(run).glyphs.at(0).position; }
  virtual void onLaidOut() {}

 private:
  /// A picture or a space is a run of one placeholder.
  struct Run {
    TextStyle style;
    Picture picture;
    std::optional<Size> box;
    std::vector<PlacedGlyph> glyphs;
    mutable GlyphScale glyphScale;

    float height() const { return box ? box->height : style.lineHeight(); }
  };

  void append(char32_t character, float advance);
  RichText& layOut();

  TextStyle style_;
  float wrapWidth_ = 0;
  std::vector<Run> runs_;
  std::u32string characters_;
  std::vector<float> advances_;
  std::vector<std::size_t> runOf_;
};

}  // namespace pemo
