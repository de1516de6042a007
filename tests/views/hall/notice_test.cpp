/*
 * Checks how a notice text is cut into coloured pieces, and how the marquee that plays notices
 * behaves around other screens. The splitting tests call a plain function; the others drive a
 * whole world, add notices to its manager and read the line and the bar's box back through the
 * driver. The bar shares the top of the screen with dialogs and games, so the later tests compare
 * its position with theirs at several frame sizes.
 */
#include "engine/stage.h"
#include "services/config/settings.h"
#include "tests/support/rooms.h"
#include "tests/support/world_test.h"
#include "ui/game_notice_mgr.h"
#include "ui/ui_mgr.h"
#include "views/hall/notice_pieces.h"

namespace pemo {
namespace {

// A slash ends a piece, a trailing ",1" or ",2" colours it, and each placeholder takes the next
// parameter. Parameters go in after the cutting, so the slash and ",1" inside "%n,1/X" stay plain
// text.
TEST(NoticePieces, ColourTheParametersAndSurviveAnyContent) {
  constexpr Color kRed{255, 0, 0};
  constexpr Color kGreen{0, 255, 0};
  const std::vector<std::string> params{"%n,1/X", "Y"};
  const std::pair<const char*, std::vector<hall::NoticePiece>> cases[] = {
      {"a/%s,2/b", {{"a"}, {"%n,1/X", kGreen}, {"b"}}},
      {"%s, %s", {{"%n,1/X, Y"}}},
      {"5%/%s,9/%d,1/%s,2", {{"5%"}, {"%n,1/X"}, {"Y", kRed}, {"", kGreen}}},
      {"%n%s,/,%", {{"%n%n,1/X"}, {"%"}}},
      {"http://a.test", {{"http://"}, {"a.test"}}},
      {"///", {}},
  };
  for (const auto& [content, pieces] : cases) {
    EXPECT_EQ(hall::noticePieces(content, params), pieces) << content;
  }
}

using Marquee = WorldTest;

TEST_F(Marquee, PlaysByPriorityWithoutInterruptingAndThenHides) {
  toLogin();
  context().settings.DOWNLOAD_URL = "https://a.test/get/%20app,1";
  context().notice.addNotice({"低", 0});
  context().notice.addNotice({"高", 5});
  context().notice.addNotice({"也\n高", 5});
  // Over the login page the bar itself keeps out of sight; the marquee plays on all the same.
  const Node& marquee = *driver().find("game_notice")->children().front();

  std::vector<std::string> lines;
  until(
      [&] {
        const std::string line = text("notice_line");
        // Records a text when it differs from the last one, so repeated polling yields the order
        // of play.
        if (lines.empty() || lines.back() != line) lines.push_back(line);
        return !marquee.isVisible();
      },
      90);
  // The download line was playing first and is not cut short by priority 5. The two notices of
  // priority 5 keep their order of arrival, and a line break becomes a space.
  EXPECT_THAT(lines, testing::ElementsAre("Pemo电玩唯一官网：https://a.test/get/%20app,1", "高",
                                          "也 高", testing::StartsWith("尊敬的玩家"), "低"));
}

TEST_F(Marquee, KeepsToTheEdgeOverADialogOrAGame) {
  // Looks the bar up afresh at each call, so the box is the current one.
  const auto bar = [this] { return driver().find("Image_guangbo")->boundingBox(); };
  toHall();
  const Rect inHall = bar();
  tap("btn_set");
  const Node& plaque = *driver().find("layer_hall_setting/title_plaque");
  EXPECT_TRUE(isVisible("Image_guangbo"));
  EXPECT_GT(bar().y, plaque.toWorld(plaque.size().at({0, 1})).y);
  EXPECT_LT(bar().y + bar().height / 2, 750);
  context().ui.closeLayer();
  step(1);
  EXPECT_NEAR(bar().y, inHall.y, 0.1);

  // The top of a portrait game is the screen's left edge.
  enterRoom(*this, 541);
  context().notice.addNotice({"好", 0});
  EXPECT_LT(bar().x + bar().width, 30);
}

TEST(MarqueeOverScreens, HidesWhileAScreenReachesTheTopEdgeAndReturnsAfter) {
  struct Case {
    Size frame;
    const char* screen;
    bool shown;
  };
  const Case cases[] = {
      {{1334, 750}, "LayerTreasureMain", false},  // a page that fills the screen
      {{1334, 750}, "LayerBankMain", false},      // its title plaque rises into the strip
      {{1024, 768}, "LayerBankMain", true},       // a taller frame leaves room above it
      {{2340, 1080}, "LayerHallSetting", true},
  };
  for (const auto& [frame, screen, shown] : cases) {
    SCOPED_TRACE(screen);
    World world({.frame = frame});
    world.toHall();
    // Without this check, a bar that had never appeared would pass the rows that expect it hidden.
    ASSERT_TRUE(world.isVisible("Image_guangbo"));
    world.open(screen);
    EXPECT_EQ(world.isVisible("Image_guangbo"), shown);
    world.context().ui.closeLayer();
    world.step(1);
    EXPECT_TRUE(world.isVisible("Image_guangbo"));
    EXPECT_THAT(world.faults(), testing::IsEmpty());
  }
}

TEST(MarqueeInAGame, RidesInTheBarThatA43FrameLeavesAboveTheGame) {
  World world({.frame = {1024, 768}});
  world.toHall();
  enterRoom(world, 531);
  world.context().notice.addNotice({"好", 0});
  world.step(1);
  const Rect frame = world.app().stage.viewport().frameBox();
  const Rect bar = world.driver().find("Image_guangbo")->boundingBox();
  // The bar starts at or above the top of the game's area, and its centre still lies inside the
  // frame.
  EXPECT_GE(bar.y, world.app().stage.visibleSize().height);
  EXPECT_LT(bar.centre().y, frame.top());
  EXPECT_THAT(world.faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace pemo
