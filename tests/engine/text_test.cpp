/*
 * Checks how labels and rich text break, shrink and cut their text, where carets stand, and what
 * happens to characters a font lacks. Widths are easy to follow because a Chinese character at
 * size 20 is 20 wide and a line is 25 high. Sprite sizing and the choice of a glyph scale during
 * animations are tested here too.
 */
#include "engine/widgets/label.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/sprite.h"
#include "tests/engine/stage_fixture.h"

namespace pemo {
namespace {

using TextTest = StageTest;

/// A Chinese character is as wide as the font's size.
constexpr TextStyle kTwenty{.size = 20};

TEST_F(TextTest, BreaksLinesByTheRulesOfChinese) {
  const std::pair<const char*, const char*> cases[] = {
      {"一二三四五", "一二三\n四五"},
      {"一二三四，五", "一二\n三四，五"},
      {"一二三（四）", "一二三\n（四）"},
      {"一二三1,000", "一二三\n1,000"},
      {"good luck", "good \nluck"},
      {"1234567890", "1234567\n890"},
      {"一二三四\n\n五\n", "一二三四\n\n五\n"},
      {"", ""},
  };
  // Four characters fit a line. Five do not break into four and one: the fourth moves down to keep
  // the last one company.
  auto& label = scene().add<Label>("", kTwenty).setWrapWidth(80);
  for (const auto& [text, wrapped] : cases) EXPECT_EQ(label.setText(text).wrappedText(), wrapped);
}

TEST_F(TextTest, KeepsShortWordsWholeAndMarksOnTheirSide) {
  const struct {
    const char* text;
    float width;
    const char* wrapped;
  } cases[] = {
      // A short run between marks moves whole; one or two characters are never left alone.
      {"领取失败，请稍后再试！", 140, "领取失败，\n请稍后再试！"},
      {"领取失败，请稍后再试！", 180, "领取失败，\n请稍后再试！"},
      {"请稍后再试!", 100, "请稍后\n再试!"},
      {"获得100金币", 100, "获得100\n金币"},
      // A long run still fills its lines.
      {"欢迎来到欢乐大厅祝您游戏愉快", 200, "欢迎来到欢乐大厅祝您\n游戏愉快"},
      // Where nothing fits, the line runs over rather than start with a closing mark or end on an
      // opening one.
      {"好！", 20, "好！"},
      {"「好」", 20, "「好」"},
      {"好。」好", 20, "好。」\n好"},
  };
  auto& label = scene().add<Label>("", kTwenty);
  // At 180 nine characters would fit, but the break still comes after the comma, since the six
  // that follow stay together.
  for (const auto& [text, width, wrapped] : cases) {
    EXPECT_EQ(label.setWrapWidth(width).setText(text).wrappedText(), wrapped) << text << width;
  }
}

TEST_F(TextTest, FitsABoxByShrinkingOrCutting) {
  auto& label = scene().add<Label>("一二三四五六七八九十", kTwenty);
  EXPECT_EQ(label.size(), (Size{200, 25}));

  label.setOverflow(Label::Overflow::ellipsis).setSize({80, 50});
  // The last of the eight places goes to the ellipsis, while shownText() keeps the full text.
  EXPECT_EQ(label.wrappedText(), "一二三四\n五六七…");
  EXPECT_EQ(label.shownText(), "一二三四五六七八九十");

  label.setOverflow(Label::Overflow::shrink);
  // Five characters in a width of 80 means a size of 16 at most, and two lines of 20 then fit the
  // height of 50.
  EXPECT_EQ(label.wrappedText(), "一二三四五\n六七八九十");
  label.setSize({100, 30});
  EXPECT_EQ(label.textSize(), (Size{100, 12.5f}));
}

TEST_F(TextTest, CaretsFollowLinesAndAlignment) {
  auto& label = scene().add<Label>("一二三四五", kTwenty).setWrapWidth(80);
  label.setAlignment(HAlign::right);
  ASSERT_EQ(label.wrappedText(), "一二三\n四五");
  // Aligned right, the upper line is 60 wide and starts at 20, so its second caret is at 40. The
  // lower line starts at 40. An index past the end stands for the end.
  EXPECT_EQ(label.caretRect(1), (Rect{40, 25, 0, 25}));
  EXPECT_EQ(label.caretRect(4), (Rect{60, 0, 0, 25}));
  EXPECT_EQ(label.caretRect(99), (Rect{80, 0, 0, 25}));
  // The nearest caret wins: 53 is closer to 60 than to 40.
  EXPECT_EQ(label.caretIndexAt({53, 40}), 2);
  EXPECT_EQ(label.caretIndexAt({500, -9}), 5);
}

TEST_F(TextTest, WhatAFontLacksIsMarkedOrLogged) {
  auto& label = scene().add<Label>("\xff🦊", kTwenty);
  // The invalid byte and the character without a glyph each take the width of one full character.
  EXPECT_EQ(label.size().width, 40);

  const Size known = label.setText("12万").setBitmapFont("res/render/digits.fnt").size();
  EXPECT_GT(known.width, 80);
  EXPECT_THAT(log.missingResources(), testing::IsEmpty());
  // A bitmap font skips what it lacks, so the width stays the same and the log names the
  // character.
  EXPECT_EQ(label.setText("12万亿").size(), known);
  EXPECT_THAT(log.missingResources(), testing::ElementsAre("res/render/digits.fnt: \"亿\""));
  log.clearFaults();

  label.setText("110").setDigitAtlas("res/render/halves.png", {20, 40});
  EXPECT_EQ(label.size(), (Size{60, 40}));
}

TEST_F(TextTest, RichTextWrapsAcrossRunsAndPictures) {
  auto& rich = scene().add<RichText>(kTwenty).setWrapWidth(100);
  rich.addText("恭喜").addPicture("res/render/disc.png").addText("获得", kBlack).addText("！");
  // The line with the picture is 40 high, the one with text alone 25.
  EXPECT_EQ(rich.size(), (Size{100, 40 + 25}));
  EXPECT_EQ(rich.cloneAs<RichText>()->shownText(), "恭喜获得！");
}

TEST_F(TextTest, ASpriteKeepsASizeThatWasSetEvenToItsOwn) {
  auto& sprite = scene().add<Sprite>("res/render/large.jpg");
  EXPECT_EQ(sprite.size(), (Size{1000, 1000}));
  sprite.setPicture("res/render/disc.png").setSize({40, 40});
  EXPECT_EQ(sprite.setPicture("res/render/large.jpg").size(), (Size{40, 40}));
}

TEST(GlyphScaleTest, WaitsForAnAnimationToEndCountingFramesNotPasses) {
  GlyphScale scale;
  std::uint64_t frame = 1;
  for (float actual = 0.1f; actual < 1.2f; actual += 0.1f) {
    EXPECT_EQ(scale.follow(actual, 1, ++frame), 1);
  }
  // Drawn twice a frame, as when the frame's pictures are decoded between its passes.
  for (int rest = 0; rest < 3; ++rest) {
    ++frame;
    // The second call in the same frame must not count. The new scale is taken up in the fourth
    // frame that shows it, not at the fourth call.
    EXPECT_EQ(scale.follow(0.8f, 1, frame), 1);
    EXPECT_EQ(scale.follow(0.8f, 1, frame), 1);
  }
  EXPECT_EQ(scale.follow(0.8f, 1, ++frame), 0.8f);
}

}  // namespace
}  // namespace pemo
