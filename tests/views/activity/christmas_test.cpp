/*
 * Checks the Christmas event: its dates, the reward with its ranking, and the catch game that
 * counts down over whatever the player is doing. Rewards are pushed from the sandbox server, while
 * the catch game is opened as a global top layer, so it can lie over the hall or over a game. Both
 * have a landscape and a portrait panel, and the room the player is in decides which one shows.
 * Most checks step a simulated clock by exact amounts, so their sums follow the game's timetable
 * and have to change with it.
 */
#include "protocol/records/christmas.h"

#include <array>
#include <set>

#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/sprite.h"
#include "sandbox/features/christmas.h"
#include "services/session/user_data.h"
#include "tests/support/rooms.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

// The falling items are measured against this height: one that wraps round reappears at 750 + 110
// = 860.
constexpr float kLandscapeHeight = 750;
constexpr int kQueenRoom = 531;
// Entering this room brings up the portrait panels, while the hall and the queen room use the
// landscape ones.
constexpr int kTreasureRoom = 541;
/// The frames that players have most: 16:9, 4:3 and a wide phone.
constexpr std::array kFrames{Size{1334, 750}, Size{1024, 768}, Size{2340, 1080}};

// Gives the box in world coordinates, so that nodes under different parents can be compared.
Rect worldBox(const Node& node) { return node.toWorld().bounds(node.localBox()); }

// A node's own flag is not enough, since a hidden ancestor hides it too. The walk therefore goes
// up to the root.
bool isShown(const Node& node) {
  for (const Node* up = &node; up != nullptr; up = up->parent()) {
    if (!up->isVisible()) return false;
  }
  return true;
}

christmas_rank_data row(std::string name, std::uint64_t id, std::uint64_t money,
                        std::string head = "1003") {
  return {.name = std::move(name), .role_id = id, .head_icon = std::move(head), .money = money};
}

class Christmas : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  void showReward(notify_christmas_reward reward) {
    server().push(reward);
    settle();
    // The rows and the scroll bar come in over time, so a further second passes before a test
    // looks at them.
    step(1);
  }
  void openCatchGame() {
    context().globalUi.pushTopLayer("LayerChristmasYearGet");
    settle();
  }
  // The position is relative to the cell's parent, and the cell must exist, as the result of find
  // is not checked.
  Vec2 at(std::string_view cell) { return driver().find(cell)->position(); }
  Rect worldBox(std::string_view path) {
    const Node* node = driver().find(path);
    require(node != nullptr, "no {}", path);
    // The namespace is needed here: inside the class, the member of the same name hides the free
    // function.
    return pemo::worldBox(*node);
  }
};

TEST_F(Christmas, TheDatesHaveTwoDigitHoursAndMinutesOnly) {
  server().replace<req_christmas_info>(notify_christmas_info{.start_time = {2024, 12, 24, 20, 5, 0},
                                                             .end_time = {2025, 1, 1, 9, 0, 0}});
  open("LayerChristmasYearMain");
  // Hours and minutes are padded to two digits (20:05, 09:00), days and months are not, and
  // seconds are left out.
  EXPECT_EQ(text("dateTxt"), "活动时间:2024年12月24日20:05分至2025年1月1日09:00分");
}

TEST_F(Christmas, TheRankingKeepsEachPlayerOnceByTheFirstRowAndSortsByAmount) {
  // Of seven rows five remain. The nameless one with id 0 goes, though its 9000 would lead, and so
  // does the second row of id 11 with its 99999. Sorted, they read 900, 700, 500, 100 and 50, so
  // there is no rank_6.
  showReward({.get_money = 1234,
              .rank_data = {row("甲", 11, 500), row("", 0, 9'000), row("乙乙", 22, 900),
                            row("甲又来", 11, 99'999), row("丙丙丙丙丙丙丙", 33, 700),
                            row("丁", 44, 100, "not a number"), row("戊", 55, 50)}});
  EXPECT_EQ(text("moneyTxt"), "1234");
  EXPECT_EQ(text("rank_1/Text_cell_name"), "乙乙");
  EXPECT_EQ(text("rank_2/Text_cell_name"), "丙***丙丙");
  EXPECT_EQ(text("rank_3/Text_cell_name"), "甲");
  EXPECT_EQ(text("rank_3/Text_cell_wealth"), "500");
  EXPECT_FALSE(driver().find("rank_6"));

  // The first three places have a picture in place of the number. From the fourth on the number
  // shows, and rows 4 and 5 have different backgrounds.
  EXPECT_TRUE(isVisible("rank_2/win2"));
  EXPECT_FALSE(isVisible("rank_2/win1"));
  EXPECT_FALSE(isVisible("rank_2/Text_ranking"));
  EXPECT_FALSE(isVisible("rank_4/win"));
  EXPECT_EQ(text("rank_4/Text_ranking"), "4");
  EXPECT_TRUE(isVisible("rank_4/bg1"));
  EXPECT_TRUE(isVisible("rank_5/bg2"));
  EXPECT_FALSE(isVisible("rank_5/bg1"));
  // This row's head is not a number, so the picture falls back to head 1001.
  EXPECT_EQ(driver().find("rank_4/Image_cell_head")->as<Sprite>().picturePath(),
            "res/hall/player_info/head/head_1001.png");
}

TEST_F(Christmas, OnlyTheFirstNinetyNinePlayersAreRankedAndIdsAreMasked) {
  notify_christmas_reward reward{.get_money = 1};
  // Amounts rise with the server's order, so cutting before sorting and cutting after it give
  // different leaders: 99 if the list is cut first, as it must be, and 150 otherwise.
  for (std::uint64_t i = 1; i <= 150; ++i)
    reward.rank_data.push_back(row("玩家", 12'345'600 + i, i));
  showReward(reward);
  step(3);
  EXPECT_TRUE(driver().find("rank_99"));
  EXPECT_FALSE(driver().find("rank_100"));
  // The 99th of the server's order has the most.
  EXPECT_EQ(text("rank_1/Text_cell_wealth"), "99");
  // The leader's id is 12345600 + 99 = 12345699. The mask keeps the first character, puts three
  // stars, then shows the fifth and sixth, which are 5 and 6.
  EXPECT_EQ(text("rank_1/Text_cell_id"), "ID:1***56");
}

TEST_F(Christmas, TheRankingsScrollBarShowsASecondAfterItsRows) {
  notify_christmas_reward reward{.get_money = 1};
  for (std::uint64_t i = 1; i <= 30; ++i) reward.rank_data.push_back(row("玩家", 100 + i, i));
  // Pushed without showReward, whose extra second would already bring the scroll bar that must
  // still be missing here.
  server().push(reward);
  settle();
  const auto& list = driver().find("Panel_landscape/ListView_rank")->as<ListView>();
  // Makes sure there is something to scroll. With a short list a missing bar would prove nothing.
  ASSERT_GT(list.content().size().height, list.size().height);
  EXPECT_EQ(list.scrollBarThumb(), std::nullopt);
  step(1);
  EXPECT_NE(list.scrollBarThumb(), std::nullopt);
}

TEST_F(Christmas, TheRankingKeepsClearOfTheFramesRimOverTheHallAndOverAPortraitGame) {
  constexpr float kRim = 40;
  // Landscape has to come first, because the second round enters the treasure room and does not
  // return to the hall.
  for (const std::string panel : {"Panel_landscape", "Panel_portrait"}) {
    SCOPED_TRACE(panel);
    if (panel == "Panel_portrait") enterRoom(*this, kTreasureRoom);
    showReward({.get_money = 1, .rank_data = {row("甲", 11, 500)}});
    ASSERT_TRUE(isVisible(panel));
    const Rect frame = worldBox(panel + "/frame");
    const Rect box = worldBox(panel + "/rank_box");
    EXPECT_GE(box.x - frame.x, kRim);
    EXPECT_GE(frame.right() - box.right(), kRim);
    EXPECT_GE(box.y - frame.y, kRim);
    EXPECT_GE(frame.top() - box.top(), kRim);
    const Rect first = worldBox(panel + "/rank_1");
    // Two opposite corners are enough, as both boxes are upright rectangles.
    EXPECT_TRUE(box.contains({first.x, first.y}) && box.contains({first.right(), first.top()}));
    tap(panel + "/Button_return");
  }
}

TEST_F(Christmas, ARewardWithoutCoinsShowsOnlyTheCode) {
  // A ranking is sent along on purpose: with no coins won, even that must not be shown.
  showReward({.get_money = 0, .rank_data = {row("甲", 11, 500)}});
  EXPECT_TRUE(isVisible("layer_christmasYearResult2"));
  EXPECT_FALSE(driver().find("rank_1"));
}

TEST_F(Christmas, TheCatchGameCountsDownPlaysSixtyOneSecondsAndClosesItself) {
  openCatchGame();
  EXPECT_EQ(text("countDown"), "10");
  step(1);
  EXPECT_EQ(text("countDown"), "9");
  EXPECT_TRUE(isVisible("title_1"));
  // Ten seconds in, the count stands at 0 and the second title appears. The count of 60 begins a
  // second later, at 11 seconds, reaches 1 at 70, and the layer is gone by 71.5.
  step(9);
  EXPECT_EQ(text("countDown"), "0");
  EXPECT_TRUE(isVisible("title_2"));
  EXPECT_TRUE(isVisible("play_dim"));
  step(1);
  EXPECT_EQ(text("countDown"), "60");
  step(59);
  EXPECT_EQ(text("countDown"), "1");
  EXPECT_TRUE(isVisible("layer_christmasYearGet2"));
  step(1.5);
  EXPECT_FALSE(isVisible("layer_christmasYearGet2"));
}

TEST_F(Christmas, TwelveItemsFallInTheirOwnColumnsOneAfterAnother) {
  openCatchGame();
  // Ten seconds of countdown, one interval of 1.5 seconds and a little slack: the first item is
  // out and the second is not. Eleven more intervals bring out the twelfth.
  step(10 + 1.5 + 0.1);
  EXPECT_TRUE(isVisible("cell_1"));
  EXPECT_FALSE(isVisible("cell_2"));
  step(1.5 * 11);
  std::set<float> columns;
  for (int i = 1; i <= 12; ++i) columns.insert(at(fmt::format("cell_{}", i)).x);
  EXPECT_EQ(columns.size(), 12u);
  EXPECT_FALSE(driver().find("cell_13"));

  // An item that falls out at the bottom comes back at the top of its column.
  const float x = at("cell_1").x;
  float lowest = at("cell_1").y;
  // Follows the item down frame by frame until its height rises, which is the moment it wraps
  // round. The limit of 1200 frames, 20 seconds at 60 a second, ends the loop if it never does.
  for (int frame = 0; frame < 60 * 20 && at("cell_1").y <= lowest; ++frame) {
    lowest = at("cell_1").y;
    driver().frame();
  }
  EXPECT_LE(lowest, -100 + 2);
  EXPECT_NEAR(at("cell_1").y, kLandscapeHeight + 110, 2);
  EXPECT_EQ(at("cell_1").x, x);
}

TEST_F(Christmas, ACaughtItemVanishesAndFallsAgainFromAboveTheTop) {
  openCatchGame();
  step(10 + 1.6);
  const float x = at("cell_1").x;
  tap("cell_1");
  EXPECT_FALSE(isVisible("cell_1/icon"));
  EXPECT_TRUE(isVisible("cell_1/ani"));
  step(1.6);
  EXPECT_TRUE(isVisible("cell_1/icon"));
  EXPECT_EQ(at("cell_1").x, x);
  // The item may have fallen a little since it returned, so a range is allowed: from 900 - 237.6 =
  // 662.4 up to 1100.
  EXPECT_GE(at("cell_1").y, kLandscapeHeight + 150 - 2 * 1.8f * 60 * 1.1f);
  EXPECT_LE(at("cell_1").y, kLandscapeHeight + 350);
}

TEST_F(Christmas, OverAPortraitGameEighteenItemsFallAcross) {
  enterRoom(*this, kTreasureRoom);
  openCatchGame();
  EXPECT_TRUE(isVisible("Panel_portrait"));
  EXPECT_FALSE(isVisible("Panel_landscape"));
  step(10 + 0.5);
  EXPECT_TRUE(driver().find("cell_18"));
  EXPECT_FALSE(driver().find("cell_19"));
  step(1.5);
  const Vec2 before = at("cell_1");
  step(1);
  // In portrait the items travel sideways: x grows while y stays exactly the same.
  EXPECT_GT(at("cell_1").x, before.x);
  EXPECT_EQ(at("cell_1").y, before.y);
}

TEST_F(Christmas, TheEventMusicOutlastsTheGameOnlyForAPlayerWhoTookPart) {
  const auto music = [this] { return driver().audio().record().music; };
  // Three rounds: closed early, played to the end without a catch, and played with one catch. Only
  // the last keeps the event's music, and it lasts until the reward is closed.
  openCatchGame();
  EXPECT_THAT(music(), testing::HasSubstr("christmas"));
  tap("closeBtn");
  EXPECT_THAT(music(), testing::HasSubstr("bg_hall"));

  openCatchGame();
  // Just past the 71.5 seconds by which the game has closed itself.
  step(72);
  EXPECT_FALSE(isVisible("layer_christmasYearGet2"));
  EXPECT_THAT(music(), testing::HasSubstr("bg_hall"));

  openCatchGame();
  step(10 + 1.6);
  tap("cell_1");
  step(62);
  EXPECT_FALSE(isVisible("layer_christmasYearGet2"));
  EXPECT_THAT(music(), testing::HasSubstr("christmas"));
  showReward({.get_money = 500});
  tap("Button_return");
  EXPECT_THAT(music(), testing::HasSubstr("bg_hall"));
}

TEST_F(Christmas, ASecondAnnouncementOpensASecondGameAndEachClosesItselfOnly) {
  openCatchGame();
  step(3);
  openCatchGame();
  step(8);
  tap("closeBtn");
  // The first game, which is playing by now, is the one left.
  EXPECT_TRUE(isVisible("layer_christmasYearGet2"));
  // The first game is 11 seconds old and has begun its count from 60. The second, at 8 seconds,
  // would still show a small number from its countdown, so a value above 50 tells the two apart.
  EXPECT_GT(std::stoi(text("countDown")), 50);
}

/// What the catch game may count down over, where the player goes on tapping while it does.
struct UnderCatchGame {
  const char* what;
  // A plain function pointer, so the lambdas in the table capture nothing and are handed their
  // World.
  void (*enter)(World&);
  const char* panel;
  /// The node that holds the buttons under the game, and one of them with what it opens.
  const char* buttons;
  const char* button;
  const char* opens;
};

const UnderCatchGame kUnderCatchGame[] = {
    {"the hall", [](World& world) { world.toHall(); }, "Panel_landscape",
     "layer_hall_main/Panel_left_top", "btn_huodong", "layer_activity_main"},
    {"the queen slot", [](World& world) { enterRoom(world, kQueenRoom); }, "Panel_landscape",
     "QueenScene", "Button_set", "musicBtn"},
    {"the portrait treasure slot", [](World& world) { enterRoom(world, kTreasureRoom); },
     "Panel_portrait", "gameLayer", "Button_set", "Text_account"},
};

TEST(ChristmasCatchGame, CountsDownClearOfTheButtonsUnderItWhichStayInUse) {
  for (const UnderCatchGame& under : kUnderCatchGame) {
    for (const Size frame : kFrames) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", under.what, frame.width, frame.height));
      // Each of the nine pairs of place and frame size gets a fresh World, as the frame is fixed
      // when the World is made.
      World world({.frame = frame});
      under.enter(world);
      world.context().globalUi.pushTopLayer("LayerChristmasYearGet");
      world.settle();
      ASSERT_TRUE(world.isVisible(under.panel));
      std::vector<const Node*> buttons;
      world.driver().find(under.buttons)->visitAll([&buttons](Node& node) {
        if (dynamic_cast<const Button*>(&node) && isShown(node)) buttons.push_back(&node);
        return false;
      });
      // Guards the loop below: if the wrong node were searched and no button found, the overlap
      // checks would pass without comparing anything.
      ASSERT_TRUE(std::ranges::find(buttons, world.driver().find(under.button)) != buttons.end());
      for (const char* part : {"closeBtn", "title_1", "title_2", "count_plate"}) {
        const Rect box = worldBox(*world.driver().find(fmt::format("{}/{}", under.panel, part)));
        for (const Node* button : buttons) {
          EXPECT_FALSE(box.intersects(worldBox(*button))) << part << " on " << button->name();
        }
      }

      // Being clear of the buttons is not enough: the layer must also let the touch through, and
      // must stay open after it.
      world.tap(under.button);
      EXPECT_TRUE(world.isVisible(under.opens));
      EXPECT_TRUE(world.isVisible("layer_christmasYearGet2"));
      world.tap(fmt::format("{}/closeBtn", under.panel));
      world.step(1);
      EXPECT_FALSE(world.isVisible("layer_christmasYearGet2"));
      EXPECT_THAT(world.faults(), testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace pemo
