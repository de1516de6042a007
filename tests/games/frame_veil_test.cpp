/*
 * Checks that whatever shades a game also covers the bars that a 4:3 frame leaves outside the
 * design area. Each test opens a screen as a player would, finds the shading node and compares its
 * box in world coordinates with the viewport's frame box. Two tests examine the nodes named "veil"
 * or the table's background; the other is run once for each entry of a table, which pairs a way to
 * reach a shade with the path of its node.
 */
#include "engine/stage.h"
#include "games/game_mgr.h"
#include "protocol/records/christmas.h"
#include "services/config/settings.h"
#include "tests/support/queen_table.h"
#include "tests/support/rooms.h"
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
    // Taken through the node's whole transform, so the scale and position of its parents count
    // too.
    const Rect box = node.toWorld().bounds(node.localBox());
    // Allows for rounding: with a frame edge at -50, a box that starts at -49.6 still covers it
    // and one at -49.4 does not.
    constexpr float kSlack = 0.5f;
    return box.x <= frame.x + kSlack && box.y <= frame.y + kSlack &&
           box.right() >= frame.right() - kSlack && box.top() >= frame.top() - kSlack;
  }
  /// The veils that are shown.
  std::vector<const Node*> veils() {
    // The pointers are borrowed from the scene, so the list has to be taken anew after a tap that
    // may open or close a screen.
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
  // Without bars the checks below would pass for a veil that covers just the design area.
  ASSERT_GT(frame.height, app().stage.visibleSize().height) << "no bars to dim";
  for (const char* button : {"Button_help", "Button_set"}) {
    SCOPED_TRACE(button);
    tap(button);
    // Exactly one veil in each round also proves that the first dialog took its veil away when it
    // closed.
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
  // An empty list would let the loop below pass without checking a thing.
  ASSERT_FALSE(veils().empty());
  for (const Node* veil : veils()) EXPECT_TRUE(coversFrame(*veil));
}

/// A pop-up or a screen that hides what lies under it in a game, and how to reach it.
struct Shade {
  // Also becomes the name of the test, so it must stay unique among the entries once its
  // punctuation is replaced.
  const char* what;
  std::function<void(World&)> open;
  // Either a node's name or, where the name alone could match elsewhere, a parent and child joined
  // by a slash.
  const char* path;
};

class EveryShade : public FourThreeFrame, public testing::WithParamInterface<Shade> {};

TEST_P(EveryShade, ReachesEveryEdge) {
  GetParam().open(*this);
  const Node* shade = driver().find(GetParam().path);
  // Asserted rather than expected, because the next lines dereference the pointer.
  ASSERT_NE(shade, nullptr);
  EXPECT_TRUE(shade->isShown());
  EXPECT_TRUE(coversFrame(*shade));
}

constexpr int kTreasureRoom = 541;

const Shade kShades[] = {
    {"the experience page",
     [](World& world) { QueenTable(world, QueenTable::kExperienceRoom).enter(); },
     "layer_message_tips_game/veil"},
    {"the queen's free game choice",
     [](World& world) {
       QueenTable table(world);
       table.enter();
       table.reachChoice();
     },
     "Image_convertfree"},
    {"the mask of the queen's switch into free play",
     [](World& world) {
       QueenTable table(world);
       table.enter();
       table.reachChoice();
       table.choose(3);
       // Stops half a second into the switch, while the mask is still up; settling here could let
       // it go by.
       world.step(0.5);
     },
     "Panel_mask"},
    {"the table settings",
     [](World& world) {
       seat_game::enter(world);
       world.tap("Button_More");
       world.tap("Button_Options");
     },
     "Panel_Close"},
    {"the debug panel",
     [](World& world) {
       world.toLogin();
       // Set between the login and the entry, since the game decides on its debug panel when it is
       // entered.
       world.app().settings.flags.GAME_DEBUG = true;
       seat_game::enter(world);
       world.tap("Button_GM");
     },
     "Panel_GM"},
    {"the treasure slot's rules",
     [](World& world) {
       enterRoom(world, kTreasureRoom);
       world.tap("Button_help");
     },
     "Panel_help"},
    {"a hall screen over the treasure slot",
     [](World& world) {
       enterRoom(world, kTreasureRoom);
       world.server().push(notify_christmas_reward{.get_money = 15000});
       world.settle();
     },
     "layer_christmasYearResult2/veil"},
    {"the challenge card's note over its slot",
     [](World& world) {
       world.toHall();
       world.context().settings.flags.SKIP_HOT_UPDATE = true;
       world.open("LayerBackpack");
       world.tap("item_1");
       world.tap("Button_qr");
       // The card leads into its game by itself, so the entry is awaited, for at most 10 simulated
       // seconds, before the note can be looked for.
       world.until([&world] { return world.context().games.isInRoom(); }, 10, "the card's game");
       world.settle();
     },
     "veil"},
};

INSTANTIATE_TEST_SUITE_P(InAGame, EveryShade, testing::ValuesIn(kShades), [](const auto& info) {
  std::string name = info.param.what;
  // Test names may hold just letters, digits and underscores: "the queen's free game choice"
  // becomes the_queen_s_free_game_choice.
  std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
  return name;
});

}  // namespace
}  // namespace pemo
