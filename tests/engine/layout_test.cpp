/*
 * Builds node trees from layout text and files and checks where the nodes end up and how faults
 * are worded. Some tests add the tree to the scene, where it can follow the window's size; others
 * keep the root by itself and read positions straight from it.
 */
#include "base/error.h"
#include "engine/layout/layout_loader.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "tests/engine/stage_fixture.h"

namespace pemo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LayoutTest : public StageTest {
 protected:
  Node& openScreen() { return scene().addChild(stage.layouts().load("res/layouts/screen.layout")); }
  std::unique_ptr<Node> build(std::string_view text) {
    return stage.layouts().build(Json::parse(text, "a.layout"));
  }
};

TEST_F(LayoutTest, StylesAndSharesPlaceNodesThatFollowTheWindow) {
  Node& screen = openScreen().fillScreen();
  const Node& corner = screen.findNode("corner");
  EXPECT_EQ(corner.size(), (Size{120, 50}));
  EXPECT_EQ(corner.opacity(), 100);
  EXPECT_EQ(corner.zOrder(), 2);
  // The stage is 1334 wide at first, so corner sits 60 from the right edge; at 1600 it keeps that
  // distance and moves to 1540.
  EXPECT_EQ(corner.position(), (Vec2{1274, 385}));

  stage.setFramePixels({1600, 750});
  EXPECT_EQ(corner.position(), (Vec2{1540, 385}));
  EXPECT_EQ(screen.findNode("shade").size(), (Size{1600, 750}));
  EXPECT_EQ(screen.findNode("dialog").position(), (Vec2{800, 375}));
}

TEST_F(LayoutTest, AnIncludeTakesTheSizeAndTheOverridesOfItsUser) {
  const Node& dialog = openScreen().findNode("dialog");
  EXPECT_EQ(dialog.findNode<Widget>("title").shownText(), "提示");
  EXPECT_EQ(dialog.findNode("title").position(), (Vec2{300, 380}));
  EXPECT_EQ(dialog.getNode("close"), nullptr);
  EXPECT_EQ(dialog.findNode("body").findNode("inner").position(), (Vec2{280, 160}));
  EXPECT_EQ(dialog.findNode<Button>("sure").shownText(), "确定");

  // Loading the included file by itself shows that the user's overrides did not change it.
  const auto plain = stage.layouts().load("res/layouts/frame.layout");
  EXPECT_EQ(plain->findNode<Widget>("title").shownText(), "frame");
}

TEST_F(LayoutTest, RepeatsNodesInGridsAndInsideEachOther) {
  const auto root = build(R"({"children": [
    {"repeat": 5, "columns": 2, "step": [100, -50], "at": [10, 200], "name": "cell{i}", "tag": "{i}"},
    {"each": [{"id": "a"}, {"id": "b"}], "as": "n", "children": [
      {"each": ["x", "y"], "from": 0, "name": "{id}{n}_{item}{i}"}]}]})");
  // The fourth cell is in column 1 and row 1, counted from zero: 10 + 100 = 110 and 200 - 50 =
  // 150.
  EXPECT_EQ(root->findNode("cell4").position(), (Vec2{110, 150}));
  EXPECT_EQ(root->findNode("cell5").tag(), 5);
  // The outer index starts at one and the inner, given from 0, at zero: b is second and y is at 1,
  // hence b2_y1.
  EXPECT_NE(root->getNode("b2_y1"), nullptr);
}

TEST_F(LayoutTest, LinesUpRowsColumnsAndLists) {
  const auto root = build(R"({"children": [
    {"name": "row", "row": 10, "children": [{"size": [40, 20]}, {"name": "a", "size": 60, "anchor": "center"}]},
    {"size": 200, "column": 5, "gravity": "top-right", "children": [{"size": 20}, {"name": "b", "size": 30}]},
    {"type": "list", "name": "list", "size": 100, "gap": 4, "children": [{"repeat": 3, "size": ["100%", 50]}]}]})");
  // 40 + 10 + 60 = 110 wide and as high as the taller child; a is placed by its centre, at 40 + 10
  // + 30 = 80.
  EXPECT_EQ(root->findNode("row").size(), (Size{110, 60}));
  EXPECT_EQ(root->findNode("a").position(), (Vec2{80, 30}));
  // From the top, 200 - 20 - 5 - 30 = 145; from the right, 200 - 30 = 170.
  EXPECT_EQ(root->findNode("b").position(), (Vec2{170, 145}));
  EXPECT_EQ(root->findNode<ListView>("list").item(2).boundingBox(), (Rect{0, 0, 100, 50}));
  // Three rows of 50 and two gaps of 4 make 158, which is 58 more than the list shows.
  EXPECT_EQ(root->findNode<ListView>("list").maxOffset(), 58);
  root->findNode("list").setSize({140, 100});
  EXPECT_EQ(root->findNode<ListView>("list").item(2).boundingBox(), (Rect{0, 0, 140, 50}));
}

TEST_F(LayoutTest, EveryWidgetTypeIsBuiltAndClonedAsItself) {
  const auto original = stage.layouts().load("res/layouts/widgets.layout");
  const auto copy = original->clone();
  for (const auto& child : original->childList()) {
    const Node& node = *child;
    const Node& twin = copy->findNode(node.name());
    // Comparing dynamic types catches a widget that inherits clone() from its base and comes back
    // as that base.
    EXPECT_EQ(typeid(twin), typeid(node)) << node.name();
    EXPECT_EQ(twin.getBox(), node.getBox()) << node.name();
  }
  EXPECT_THAT(copy->findNode<Widget>("rich").shownText().value(), HasSubstr("获得 1000"));
}

TEST_F(LayoutTest, AFaultNamesTheFileAndThePlace) {
  // The style that names itself must be reported instead of being followed without end. The last
  // case fails only after {i} is filled in, as the result is still no number.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": [{"colour": "#ffffff"}]})", "/children/0/colour: unknown key"},
      {R"({"type": "node", "title": "x"})", "/title: unknown key"},
      {R"({"type": "gadget"})", "/type: unknown type"},
      {R"({"style": ["nothing"]})", "/style/0: unknown style"},
      {R"({"at": ["50%+", 0]})", "/at/0: expected a length"},
      {R"({"color": "#12345g"})", "/color: expected a colour"},
      {R"({"z": "high"})", "/z: expected a number"},
      {R"({"styles": {"a": {"style": "a"}}, "style": "a"})", "/styles/a: styles or includes"},
      {R"({"include": "res/layouts/frame.layout", "set": {"x": {}}})", "/set/x: no node"},
      {R"({"children": [{"repeat": 1, "z": "a{i}"}]})", "/children/0: expected a number"},
  };
  for (const auto& [text, place] : cases) {
    EXPECT_THAT([&] { build(text); },
                ThrowsMessage<Error>(HasSubstr(std::string("a.layout: ") + place)));
  }

  EXPECT_THROW(stage.layouts().load("res/layouts/absent.layout"), Error);
  EXPECT_THAT(log.missingResources(), testing::ElementsAre("res/layouts/absent.layout"));
  log.clearFaults();
}

}  // namespace
}  // namespace pemo
