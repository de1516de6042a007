#include "engine/stage.h"
#include "tests/support/queen_table.h"
#include "tests/support/seat_game.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

/// A 4:3 frame, on which the games keep their design area whole and leave bars above and below.
class FourThreeFrame : public WorldTest {
 protected:
  FourThreeFrame() : WorldTest(WorldOptions{.frame = {1024, 768}}) {}

  /// Whether the node, as drawn, reaches every edge of the frame.
  bool coversFrame(const Node& node) {
    const Rect frame = app().stage.viewport().frameBox();
    const Rect box = node.toWorld().bounds(node.localBox());
    constexpr float kSlack = 0.5f;
    return box.x <= frame.x + kSlack && box.y <= frame.y + kSlack &&
           box.right() >= frame.right() - kSlack && box.top() >= frame.top() - kSlack;
  }
  /// The veils that are shown.
  std::vector<const Node*> veils() {
    std::vector<const Node*> shown;
    app().stage.scene().visitAll([&](const Node& node) {
      if (node.name() == "veil" && node.isShown()) shown.push_back(&node);
      return false;
    });
    return shown;
  }
};

TEST_F(FourThreeFrame, TheQueensDialogsDimTheBarsToo) {
  QueenTable table(*this);
  table.enter();
  const Rect frame = app().stage.viewport().frameBox();
  ASSERT_GT(frame.height, app().stage.visibleSize().height) << "no bars to dim";
  for (const char* button : {"Button_help", "Button_set"}) {
    SCOPED_TRACE(button);
    tap(button);
    ASSERT_EQ(veils().size(), 1u);
    EXPECT_TRUE(coversFrame(*veils().front()));
    tap("closeBtn");
  }
}

TEST_F(FourThreeFrame, TheTableAndItsScreensReachEveryEdge) {
  seat_game::enter(*this).loadGameWait();
  EXPECT_TRUE(coversFrame(*driver().find("bg")));
  tap("Button_More");
  tap("Button_Rule");
  ASSERT_FALSE(veils().empty());
  for (const Node* veil : veils()) EXPECT_TRUE(coversFrame(*veil));
}

}  // namespace
}  // namespace pemo
