/*
 * Drives edit boxes through the input router and checks their text, their events and the caret
 * given to the host. FakeHost stands in for the window's text input and remembers only the caret,
 * so a caret being present means that editing is on. Boxes made by addBox() log their edit events
 * into the same list as button taps, which lets a test compare the order of both.
 */
#include "engine/widgets/edit_box.h"

#include "engine/widgets/label.h"
#include "tests/engine/touch_fixture.h"

namespace pemo {
namespace {

using input::Key;

class FakeHost final : public TextInputHost {
 public:
  void startTextInput(Rect at) override { caret = at; }
  void stopTextInput() override { caret.reset(); }
  std::string clipboardText() const override { return {}; }
  void setClipboardText(const std::string&) override {}

  std::optional<Rect> caret;
};

class EditBoxTest : public TouchTest {
 protected:
  EditBoxTest() { router.setTextInputHost(&host); }
  // The router belongs to the stage in the base class and outlives host, so the pointer has to be
  // taken back here.
  ~EditBoxTest() override { router.setTextInputHost(nullptr); }

  EditBox& addBox(float y) {
    auto& box = scene().add<EditBox>(Size{200, 80}, "res/common/input_well.png");
    box.setPosition({100, y});
    return box.onEdit([this](EditEvent event) {
      // Indexed by the enum's value, so the names must stay in the order of EditEvent.
      constexpr const char* kNames[] = {"began", "changed", "ended", "returned"};
      events.push_back(kNames[static_cast<int>(event)]);
    });
  }
  void press(std::initializer_list<Key> keys) {
    for (const Key key : keys) router.key(key);
  }
  // Reads the label that is drawn, which unlike text() includes a composition not yet committed
  // and shows a password as bullets.
  static std::string drawnText(const EditBox& box) {
    return box.findNode<Label>("EditBox.text").text();
  }

  FakeHost host;
  InputRouter& router = stage.input();
};

TEST_F(EditBoxTest, EndsEditingBeforeTheTappedButtonActs) {
  EditBox& box = addBox(100);
  Button& button = scene().addChild(makeButton("button", {600, 100}));
  // Through the window's events, whose pixels count from the top.
  router.handle(input::Resized{{2668, 1500}});
  // The window has twice the stage's scale: x is 400 / 2 = 200 and y is (1500 - 1220) / 2 = 140,
  // the middle of the box.
  router.handle(input::PointerDown{{400, 1220}});
  router.handle(input::PointerUp{{400, 1220}});
  router.handle(input::Text{"你好"});
  EXPECT_TRUE(host.caret);
  tap(button);
  router.typeText("lost");
  EXPECT_EQ(box.text(), "你好");
  EXPECT_FALSE(host.caret);
  EXPECT_EQ(takeEvents(), (Events{"began", "changed", "ended", "button"}));

  tap(box);
  press({Key::enter});
  EXPECT_EQ(takeEvents(), (Events{"began", "ended", "returned"}));
}

TEST_F(EditBoxTest, TakesOnlyWhatItsModeAndLimitAllow) {
  using enum EditBox::InputMode;
  // The limit counts characters, not bytes, and 0 means none. decimal keeps the first point and
  // drops later ones, so 1.2.3 becomes 1.23.
  const struct {
    EditBox::InputMode mode;
    std::size_t limit;
    const char* pasted;
    const char* kept;
  } cases[] = {{any, 3, "一二三四", "一二三"},
               {any, 0, "a\r\nb\t", "ab"},
               {digits, 4, "1 a2-3.45", "1234"},
               {decimal, 0, "1.2.3", "1.23"},
               {ascii, 0, "a b_中9", "ab_9"}};
  EditBox& box = addBox(100);
  tap(box);
  for (const auto& [mode, limit, pasted, kept] : cases) {
    box.setText("").setInputMode(mode).setMaxLength(limit);
    router.handle(input::Paste{pasted});
    EXPECT_EQ(box.text(), kept);
  }
}

TEST_F(EditBoxTest, EditsAndComposesAtTheCaret) {
  EditBox& box = addBox(100).setText("甲乙丙丁");
  tap(box);
  // From the end: left passes 丁, backspace removes 丙, home and del remove 甲, and right puts the
  // caret between 乙 and 丁.
  press({Key::left, Key::backspace, Key::home, Key::del, Key::right});
  router.compose({"ni", 2});
  press({Key::backspace});
  EXPECT_EQ(drawnText(box), "乙ni丁");
  EXPECT_EQ(box.text(), "乙丁");
  router.typeText("你");
  EXPECT_EQ(drawnText(box), "乙你丁");

  tap(box.toWorld({2, 40}));
  router.typeText("!");
  EXPECT_EQ(box.text(), "!乙你丁");
}

TEST_F(EditBoxTest, KeepsTheCaretInsideTheBox) {
  for (const bool multiline : {false, true}) {
    EditBox& box = addBox(100).setMultiline(multiline);
    const Rect pixels = stage.viewport().toPixels().bounds(box.boundingBox());
    tap(box);
    router.typeText(std::string(100, 'w'));
    EXPECT_TRUE(pixels.contains(host.caret.value().centre()));
    press({Key::home});
    EXPECT_TRUE(pixels.contains(host.caret.value().centre()));
    // Enter ends editing in a single-line box, so only the multiline one still has a caret for the
    // removal below to clear.
    press({Key::enter});
    EXPECT_EQ(box.text().starts_with('\n'), multiline);
    box.removeFromParent();
    EXPECT_FALSE(host.caret);
  }
}

TEST_F(EditBoxTest, APasswordIsNeverShownNotEvenByAClone) {
  const auto copy = addBox(100).setPassword(true).setText("密a1").cloneAs<EditBox>();
  EXPECT_EQ(copy->text(), "密a1");
  EXPECT_EQ(copy->shownText(), "•••");
  EXPECT_EQ(drawnText(*copy), "•••");
}

TEST_F(EditBoxTest, TabSkipsBoxesThatAreHiddenOrCovered) {
  addBox(500);
  // Added after the box at 500 and before the others, so it covers that box alone.
  scene().add().setSwallowsAllTouches(true);
  EditBox& first = addBox(400);
  addBox(300).hide();
  EditBox& last = addBox(200);
  tap(first);
  press({Key::tab});
  EXPECT_TRUE(last.isEditing());
  press({Key::tab});
  EXPECT_TRUE(first.isEditing());

  first.hide();
  router.typeText("x");
  EXPECT_EQ(first.text(), "");
}

}  // namespace
}  // namespace pemo
