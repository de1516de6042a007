/*
 * Checks the tree's water and fertiliser task lists: how rows are ordered and labelled, what a
 * claim does, and where a task still to be done leads. openWater and the local openFertilizer
 * plant the list before they open its page, and the reply to a claim is planted before the tap. A
 * claim of ranged water first rolls numbers on its row and only then ends in a toast and an event,
 * so several tests read the label while it rolls. listen has to be called before the claim whose
 * events a test wants to see.
 */
#include "engine/widgets/list_view.h"
#include "sandbox/features/fortune_tree.h"
#include "services/events/msg_event.h"
#include "services/events/record_events.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class TreeTaskLists : public WorldTest {
 protected:
  void SetUp() override {
    sandbox.feature<sandbox::FortuneTree>().openAll();
    toHall();
  }
  // The page shows tasks by ascending id, so in these tests a row's index follows from the ids and
  // not from the order given here.
  void openWater(std::vector<get_water_record> tasks) {
    server().replace<req_dragon_fortune_get_water_list>(
        notify_dragon_fortune_get_water_list{.water_task = std::move(tasks)});
    open("layerFortuneTreeTaskWater");
    step(0.5);
  }
  // What has been announced since listen, in order of arrival; of the dot events only the number
  // is kept.
  struct Heard {
    std::vector<event::notify_increase_water> water;
    std::vector<event::notify_increase_fertilizer> fertilizer;
    int dots = 0;
  };
  // The handlers go on writing to heard_, so the caller must bind the result by reference; a copy
  // would stay as it was at this call.
  Heard& listen() {
    context().events.regEvent<event::notify_increase_water>(
        &listener_, "water",
        [this](const event::notify_increase_water& gain) { heard_.water.push_back(gain); });
    context().events.regEvent<event::notify_increase_fertilizer>(
        &listener_, "fertilizer", [this](const event::notify_increase_fertilizer& gain) {
          heard_.fertilizer.push_back(gain);
        });
    context().events.regEvent<event::notify_refresh_tree_dot>(
        &listener_, "dot", [this](const event::notify_refresh_tree_dot&) { ++heard_.dots; });
    return heard_;
  }

 private:
  // Has nothing of its own: it is the owner under which the handlers are registered.
  struct Listener : Tracked {
  } listener_;
  Heard heard_;
};

TEST_F(TreeTaskLists, AnEmptyWaterListOffersNothing) {
  openWater({});
  EXPECT_TRUE(isVisible("txt_notask"));
  EXPECT_FALSE(isVisible("ListView_rank"));
  EXPECT_FALSE(driver().isEnabled("btn_getall"));
}

TEST_F(TreeTaskLists, ShowsFixedAndRangedWater) {
  // Given as 3, 2, 1 and shown as 1, 2, 3. Equal bounds, as in tasks 1 and 2, make a fixed amount;
  // the 10 to 50 of task 3 makes a range.
  openWater({{.task_id = 3,
              .state = 2,
              .complete_count = 123'456,
              .total_count = 1'000'000,
              .water_count_from = 10,
              .water_count_to = 50,
              .ready_num = 2,
              .task_desc = "深海"},
             {.task_id = 2,
              .state = 1,
              .complete_count = 3,
              .total_count = 20,
              .water_count_from = 20,
              .water_count_to = 20,
              .ready_num = 3,
              .task_desc = "神庙"},
             {.task_id = 1,
              .state = 1,
              .water_count_from = 100,
              .water_count_to = 100,
              .task_desc = "每日免费领取水滴"}});
  EXPECT_TRUE(driver().isEnabled("btn_getall"));
  Node& list = *driver().find("ListView_rank");
  const auto rows = list.as<ListView>().items();
  ASSERT_THAT(rows, SizeIs(3));
  // The text is dereferenced unchecked, so the name must be that of a widget that carries one.
  const auto label = [](Node* row, std::string_view name) {
    return *row->findNode<Widget>(name).shownText();
  };
  EXPECT_EQ(label(rows[0], "txt_taskname"), "每日免费领取水滴");
  EXPECT_EQ(label(rows[0], "txt_getwater"), "100G");
  // Task 1 was given no counts, so there is no progress to show.
  EXPECT_FALSE(rows[0]->findNode("txt_complete").isVisible());
  EXPECT_EQ(label(rows[1], "txt_water"), "20G");
  // Three are ready at 20 each, which makes 60.
  EXPECT_EQ(label(rows[1], "txt_getwater"), "60G");
  EXPECT_EQ(label(rows[1], "txt_complete"), "3/20");
  EXPECT_EQ(label(rows[2], "txt_water"), "10-50G");
  // What a range will yield is not known before the claim, so a question mark stands in its place.
  EXPECT_EQ(label(rows[2], "txt_getwater"), "?");
  // Large counts are shown in units of ten thousand, rounded to two decimals: 123456 becomes
  // 12.35, while 1000000 becomes 100 with no decimals.
  EXPECT_EQ(label(rows[2], "txt_complete"), "12.35万/100万");
}

TEST_F(TreeTaskLists, ARangedClaimRollsOnItsOwnRow) {
  Heard& heard = listen();
  // Listed out of order: the roll still finds task 5 by its id.
  openWater(
      {{.task_id = 1, .state = 3, .water_count_from = 100, .water_count_to = 100},
       {.task_id = 5, .state = 1, .water_count_from = 10, .water_count_to = 50, .ready_num = 1},
       {.task_id = 9, .state = 2, .water_count_from = 0, .water_count_to = 40},
       {.task_id = 40, .state = 7, .water_count_from = -5, .water_count_to = 40}});
  server().replace<req_dragon_fortune_get_water>(
      notify_dragon_fortune_get_water{.water_count = 30, .left_water_count = 1030});
  Node* ranged = nullptr;
  // A row's tag is its task id, which finds the row wherever the order has put it.
  for (Node* item : driver().find("ListView_rank")->as<ListView>().items()) {
    if (item->tag() == 5) ranged = item;
  }
  ASSERT_NE(ranged, nullptr);
  driver().tapAt(ranged->findNode("btn_task").getWorldPos());
  std::set<std::string> rolled;
  // Forty steps of 0.02 seconds sample the first 0.8 seconds after the tap; the set keeps each
  // text once.
  for (int frame = 0; frame < 40; ++frame) {
    step(0.02);
    rolled.insert(*ranged->findNode<Widget>("txt_getwater").shownText());
  }
  // The texts from before and after the roll are taken out. The question mark could not be read as
  // a number, and 30G is the final amount, so whatever is left shows that numbers really went by.
  rolled.erase("?");
  rolled.erase("30G");
  EXPECT_THAT(rolled, testing::Not(IsEmpty()));
  for (const std::string& number : rolled) {
    // 30 over the lower bound of 10 gives 3 rounds, so the roll stays between 3 times 10 and 3
    // times 50.
    EXPECT_GE(std::stoi(number), 30);
    EXPECT_LE(std::stoi(number), 150);
  }
  until([&] { return toast() == "恭喜您成功领取30G水滴！"; }, 2, "the toast");
  ASSERT_THAT(heard.water, SizeIs(1));
  EXPECT_EQ(heard.water[0].increase_water_count, 30);
  EXPECT_EQ(heard.water[0].left_water_count, 1030);
  EXPECT_EQ(server().received<req_dragon_fortune_get_water>().back().task_id, 5);
}

TEST_F(TreeTaskLists, ARollHoldsThePageUntilItsWaterIsShown) {
  Heard& heard = listen();
  openWater(
      {{.task_id = 5, .state = 1, .water_count_from = 10, .water_count_to = 50, .ready_num = 1},
       {.task_id = 1, .state = 1, .water_count_from = 100, .water_count_to = 100}});
  server().replace<req_dragon_fortune_get_water>(
      notify_dragon_fortune_get_water{.water_count = 35, .left_water_count = 1035});
  // Task 5 is listed first but has the higher id, so it stands second; the tag check stops the
  // test if that order changes.
  Node& ranged = *driver().find("ListView_rank")->as<ListView>().items()[1];
  ASSERT_EQ(ranged.tag(), 5);
  driver().tapAt(ranged.findNode("btn_task").getWorldPos());
  step(0.1);
  // 35 of a range of 10 to 50 is three and a half rounds: the roll runs from 35 to 175.
  const int rolled = std::stoi(*ranged.findNode<Widget>("txt_getwater").shownText());
  EXPECT_GE(rolled, 35);
  EXPECT_LE(rolled, 175);
  // Both taps fall within the roll and must do nothing: no second request goes out, and the page
  // is still there at the end.
  tap("btn_getall");
  tap("btn_close");
  until([&] { return toast() == "恭喜您成功领取35G水滴！"; }, 2, "the toast");
  settle();
  EXPECT_THAT(server().received<req_dragon_fortune_get_water>(), SizeIs(1));
  EXPECT_TRUE(isVisible("layer_fortunetree_task_water"));
  ASSERT_THAT(heard.water, SizeIs(1));
  EXPECT_EQ(heard.water[0].increase_water_count, 35);
}

TEST_F(TreeTaskLists, AListThatComesDuringARollIsRolledOn) {
  const std::vector<get_water_record> tasks{
      {.task_id = 5, .state = 1, .water_count_from = 10, .water_count_to = 50, .ready_num = 1},
      {.task_id = 1, .state = 3, .water_count_from = 100, .water_count_to = 100}};
  openWater(tasks);
  server().replace<req_dragon_fortune_get_water>(
      notify_dragon_fortune_get_water{.water_count = 30, .left_water_count = 1030});
  // Looks the row up anew at every call, because the pushed list replaces the rows and a pointer
  // kept from before would belong to an old one.
  const auto badge = [this] {
    for (Node* row : driver().find("ListView_rank")->as<ListView>().items()) {
      if (row->tag() == 5) return *row->findNode<Widget>("txt_getwater").shownText();
    }
    return std::string("no row");
  };
  driver().tapAt(driver()
                     .find("ListView_rank")
                     ->as<ListView>()
                     .items()[1]
                     ->findNode("btn_task")
                     .getWorldPos());
  step(0.1);
  // The tree page's own list, which this page hears as well, makes the rows anew.
  server().push(notify_dragon_fortune_get_water_list{.water_task = tasks});
  step(0.2);
  // A new ranged row that did not take up the roll would be back at its question mark.
  EXPECT_NE(badge(), "?") << "the roll goes on on the new row";
  until([&] { return toast() == "恭喜您成功领取30G水滴！"; }, 2, "the toast");
}

TEST_F(TreeTaskLists, ARangeFromNothingRollsUpToTheAmount) {
  // A lower bound of 0 cannot divide the amount into rounds, so here the roll runs from 0 to the
  // 25 received.
  openWater({{.task_id = 6, .state = 1, .water_count_from = 0, .water_count_to = 40}});
  server().replace<req_dragon_fortune_get_water>(
      notify_dragon_fortune_get_water{.water_count = 25, .left_water_count = 125});
  tap("ListView_rank/btn_task");
  // Kept as numbers, so that the first and last elements are the smallest and the largest; as
  // text, 9 would sort after 25.
  std::set<int> rolled;
  for (int frame = 0; frame < 30; ++frame) {
    step(0.02);
    const std::string shown = text("ListView_rank/txt_getwater");
    if (shown != "?" && shown != "25G") rolled.insert(std::stoi(shown));
  }
  ASSERT_THAT(rolled, testing::Not(IsEmpty()));
  EXPECT_GE(*rolled.begin(), 0);
  EXPECT_LE(*rolled.rbegin(), 25);
  until([&] { return toast() == "恭喜您成功领取25G水滴！"; }, 2, "the toast");
}

TEST_F(TreeTaskLists, ATaskOnceRangedRollsForTheRestOfTheSession) {
  // This first opening, with a range of 10 to 30, is what makes task 7 a ranged one. That has to
  // be remembered beyond the page, which is closed before the second list comes.
  openWater({{.task_id = 7, .state = 2, .water_count_from = 10, .water_count_to = 30}});
  context().ui.closeLayerByName("layer_fortunetree_task_water", uiac::none);
  settle();
  openWater(
      {{.task_id = 7, .state = 1, .water_count_from = 20, .water_count_to = 20, .ready_num = 1}});
  server().replace<req_dragon_fortune_get_water>(
      notify_dragon_fortune_get_water{.water_count = 20, .left_water_count = 120});
  tap("ListView_rank/btn_task");
  step(0.1);
  // Its bounds are now equal: it rolls through the one amount, without its unit.
  EXPECT_EQ(text("ListView_rank/txt_getwater"), "20");
  until([&] { return toast() == "恭喜您成功领取20G水滴！"; }, 2, "the toast");
}

TEST_F(TreeTaskLists, ClaimAllClosesAndRefusalsStay) {
  Heard& heard = listen();
  openWater({{.task_id = 1, .state = 1, .water_count_from = 100, .water_count_to = 100}});
  // A reply with no water in it counts as a refusal, which leaves the page open for another try.
  server().replace<req_dragon_fortune_get_water>(notify_dragon_fortune_get_water{});
  tap("btn_getall");
  EXPECT_EQ(toast(), "领取失败，请稍后再试！");
  EXPECT_TRUE(isVisible("layer_fortunetree_task_water"));
  server().replace<req_dragon_fortune_get_water>(
      notify_dragon_fortune_get_water{.water_count = 100, .left_water_count = 200});
  tap("btn_getall");
  settle();
  EXPECT_FALSE(isVisible("layer_fortunetree_task_water"));
  // Two claims were made, but only the granted one raises the water event and refreshes the dot.
  EXPECT_THAT(heard.water, SizeIs(1));
  EXPECT_EQ(heard.dots, 1);
}

TEST_F(TreeTaskLists, AGameWithoutCodeIsRefusedWhereThePlayerStands) {
  // The tree page is opened underneath so that the test can see it stay as well.
  open("layerFortuneTreeMain");
  settle();
  // In state 2 a task is still to be done, so its button leads to the game instead of claiming;
  // task 3 leads to a game that cannot be entered.
  openWater({{.task_id = 3, .state = 2, .water_count_from = 20, .water_count_to = 20}});
  driver().tap("ListView_rank/btn_task");
  EXPECT_EQ(toast(), "游戏正在开发中，敬请期待!");
  settle();
  EXPECT_TRUE(isVisible("layer_fortunetree_task_water"));
  EXPECT_TRUE(isVisible("layer_fortunetree_main"));
}

TEST_F(TreeTaskLists, AGameThatIsHereTakesThePlayerToItsRooms) {
  open("layerFortuneTreeMain");
  settle();
  // The game of task 2 can be entered, so both the list and the tree page beneath it give way to
  // its rooms.
  openWater({{.task_id = 2, .state = 2, .water_count_from = 10, .water_count_to = 50}});
  driver().tap("ListView_rank/btn_task");
  step(1);
  EXPECT_FALSE(isVisible("layer_fortunetree_task_water"));
  EXPECT_FALSE(isVisible("layer_fortunetree_main"));
  EXPECT_EQ(context().ui.getCurLayer()->layerName(), "layer_hall_main_second_game");
}

TEST_F(TreeTaskLists, FertiliserClaimsAndTheirWays) {
  Heard& heard = listen();
  // Plants the list and then opens the page, as openWater does for water; it can be called again
  // once the page before has closed.
  const auto openFertilizer = [this](std::vector<get_water_record> tasks) {
    server().replace<req_dragon_fortune_get_fertilizer_list>(
        notify_dragon_fortune_get_fertilizer_list{.fertilizer_task = std::move(tasks)});
    open("layerFortuneTreeTaskFertilizer");
    step(0.5);
  };
  openFertilizer({});
  EXPECT_TRUE(isVisible("txt_notask"));
  context().ui.closeLayerByName("layer_fortunetree_task_fertilizer", uiac::none);

  // A reply that claims success with nothing in it is a refusal.
  server().replace<req_dragon_fortune_get_fertilizer>(
      notify_dragon_fortune_get_fertilizer{.fertilizer_count = 0, .result = 1});
  openFertilizer({{.task_id = 1, .state = 1}});
  tap("ListView_rank/btn_task");
  EXPECT_EQ(toast(), "领取失败，请稍后再试！");
  settle();
  // Unlike the water page, this one closes on a refusal too.
  EXPECT_FALSE(isVisible("layer_fortunetree_task_fertilizer"));
  EXPECT_THAT(heard.fertilizer, IsEmpty());

  server().replace<req_dragon_fortune_get_fertilizer>(notify_dragon_fortune_get_fertilizer{
      .fertilizer_count = 1, .left_fertilizer_count = 4, .is_get_gift = 1, .result = 1});
  openFertilizer({{.task_id = 1, .state = 1}});
  tap("ListView_rank/btn_task");
  EXPECT_EQ(toast(), "恭喜您成功领取1袋化肥！");
  ASSERT_THAT(heard.fertilizer, SizeIs(1));
  // Tells a claim made in the list from one made in the alert, which sets this flag.
  EXPECT_FALSE(heard.fertilizer[0].is_from_alert);
  settle();

  // After the second help the gift is drawn in the alert.
  openFertilizer({{.task_id = 2, .state = 1, .complete_count = 2}});
  // Drops the claims made above, so that the check for no claim speaks for this tap alone.
  server().forgetReceived();
  tap("ListView_rank/btn_task");
  EXPECT_TRUE(isVisible("layer_fortunetree_alert/Node_show_random"));
  EXPECT_EQ(text("txt_content"), "恭喜您邀请了好友二次助力\n\n获得随机大礼一份！！");
  EXPECT_THAT(server().received<req_dragon_fortune_get_fertilizer>(), IsEmpty());
  tap("btn_random");
  const auto draw = server().received<req_dragon_fortune_invite_friend_get_gift>().back();
  // A draw for a task sends reward type 0 and the task's id, here 2; it is the id that says what
  // the gift is for.
  EXPECT_EQ(draw.reward_type, 0);
  EXPECT_EQ(draw.task_id, 2);
}

TEST_F(TreeTaskLists, AFertiliserTaskToDoLeadsToItsPage) {
  struct Case {
    int task;
    const char* opened;
    bool treeStays;
  };
  // The shop takes the place of the tree page, while the invitation page leaves it standing.
  for (const Case& c : {Case{1, "layer_shop", false}, Case{2, "layer_fortunetree_invite", true}}) {
    open("layerFortuneTreeMain");
    settle();
    server().replace<req_dragon_fortune_get_fertilizer_list>(
        notify_dragon_fortune_get_fertilizer_list{
            .fertilizer_task = {{.task_id = c.task, .state = 2}}});
    open("layerFortuneTreeTaskFertilizer");
    settle();
    tap("ListView_rank/btn_task");
    settle();
    EXPECT_FALSE(isVisible("layer_fortunetree_task_fertilizer")) << c.task;
    EXPECT_EQ(isVisible("layer_fortunetree_main"), c.treeStays) << c.task;
    EXPECT_EQ(context().ui.getCurLayer()->layerName(), c.opened);
    // Clears what this round left open, which for task 2 includes the tree page, so that the next
    // round starts without it.
    context().ui.closeAllLayers();
    settle();
  }
}

}  // namespace
}  // namespace pemo
