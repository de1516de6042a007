#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "protocol/records/task.h"
#include "protocol/records/vip.h"
#include "protocol/records/welfare.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"
#include "views/activity/hub/task_order.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

game_task_data task(int id, int status, int done = 0, int wanted = 1) {
  return {.task_id = id,
          .game_type = game_type::game_type_queen,
          .task_desc = "task",
          .cur_count = done,
          .total_count = wanted,
          .task_reward = 100,
          .status = status};
}

TEST(TaskOrder, RewardsFirstThenProgressThenTheRestInTheServersOrder) {
  const auto sorted =
      hub::sortedTasks({task(1, 0), task(2, 2), task(3, 1), task(4, 7), task(5, 1)});
  std::vector<int> ids;
  for (const auto& each : sorted) ids.push_back(each.task_id);
  EXPECT_THAT(ids, ElementsAre(3, 5, 1, 2, 4));
}

TEST(TaskOrder, ProgressIsAShareOfTheCountAndNeverDividesByZero) {
  const std::vector<std::tuple<int, int, float>> cases{
      {3, 10, 30}, {0, 0, 0}, {5, 0, 0}, {12, 10, 100}, {-1, 10, 0}, {INT32_MAX, INT32_MAX, 100}};
  for (const auto& [done, wanted, percent] : cases)
    EXPECT_FLOAT_EQ(hub::taskPercent(task(1, 0, done, wanted)), percent) << done << "/" << wanted;
}

class ActivityHub : public WorldTest {
 protected:
  void SetUp() override { toHall(); }
  Node& hub() { return *context().ui.getLayerByName("layer_activity_main"); }
  Vec2 placeOf(std::string_view name) { return hub().findNode(name).position(); }
  /// The lower tabs lie below the column's fold.
  void openTab(int tab) {
    driver().drag("switch_3", {0, 300});
    settle();
    tap(fmt::format("switch_{}", tab));
  }
  void tapRow(std::size_t row, std::string_view button) {
    const Node& target = hub().findNode<ListView>("ListView_1").item(row).findNode(button);
    driver().tapAt(target.toWorld(target.size().centre()));
  }
};

TEST_F(ActivityHub, APhoneBoundPlayerSeesSevenTabsFromTheVipTab) {
  open("LayerActivityMain");
  EXPECT_FALSE(isVisible("switch_0"));
  EXPECT_TRUE(isVisible("panel_1"));
  EXPECT_FALSE(driver().isEnabled("switch_1"));
  EXPECT_TRUE(driver().isEnabled("switch_2"));
  EXPECT_FLOAT_EQ(placeOf("switch_1").y, 736.59f);
  EXPECT_FLOAT_EQ(placeOf("switch_7").y, 736.59f - 6 * 92.7f);
  EXPECT_EQ(text("friend_num"), "3");
  // The bet rebate, tasks that wait to be drawn and relief.
  for (const int tab : {3, 5, 6}) EXPECT_TRUE(isVisible(fmt::format("switch_{}/red", tab)));
  EXPECT_FALSE(isVisible("switch_4/red"));
}

TEST_F(ActivityHub, OpenedOnATabItShowsThatTabOrNone) {
  context().ui.pushOnTopLayer("LayerActivityMain", uiac::none, std::optional<int>{5});
  settle();
  EXPECT_TRUE(isVisible("panel_5"));
  EXPECT_THAT(server().received<req_game_task_list>(), SizeIs(1));
  context().ui.closeLayer(uiac::none);
  for (const int tab : {0, 8, -1}) {  // The register tab is not offered with a phone.
    context().ui.pushOnTopLayer("LayerActivityMain", uiac::none, std::optional<int>{tab});
    settle();
    for (int j = 0; j < 8; ++j) {
      EXPECT_FALSE(hub().findNode(fmt::format("panel_{}", j)).isVisible()) << tab;
      EXPECT_TRUE(hub().findNode<Widget>(fmt::format("switch_{}", j)).isEnabled()) << tab;
    }
    tap("switch_2");
    EXPECT_TRUE(isVisible("panel_2"));
    context().ui.closeLayer(uiac::none);
  }
}

class ActivityHubWithoutPhone : public ActivityHub {
 protected:
  void SetUp() override {
    sandbox.accounts.ready().role.mobile.clear();
    toHall();
  }
};

TEST_F(ActivityHubWithoutPhone, SeesEightTabsFromTheRegisterTab) {
  open("LayerActivityMain");
  EXPECT_TRUE(isVisible("switch_0"));
  EXPECT_TRUE(isVisible("panel_0"));
  EXPECT_FLOAT_EQ(placeOf("switch_0").y, 736.59f);
  EXPECT_FLOAT_EQ(placeOf("switch_7").y, 736.59f - 7 * 92.7f);
}

TEST_F(ActivityHub, TheTaskTabListsTasksAndDrawsEachRewardOnce) {
  open("LayerActivityMain");
  EXPECT_THAT(server().received<req_game_task_list>(), IsEmpty());
  tap("switch_5");
  ASSERT_THAT(server().received<req_game_task_list>(), SizeIs(1));
  const auto& rows = hub().findNode<ListView>("ListView_1");
  ASSERT_EQ(rows.itemCount(), 5u);
  // Ready, ready, in progress twice, done.
  EXPECT_TRUE(rows.item(0).findNode("Button_get").isVisible());
  EXPECT_TRUE(rows.item(2).findNode("Button_go").isVisible());
  EXPECT_EQ(rows.item(2).findNode<Label>("label_progress").text(), "3/10");
  EXPECT_FLOAT_EQ(rows.item(2).findNode<LoadingBar>("LoadingBar_task").percent(), 30);
  EXPECT_TRUE(rows.item(4).findNode("Button_end").isVisible());

  const std::int64_t coins = account().role.money;
  tapRow(0, "Button_get");
  tapRow(0, "Button_get");  // Before the reply: sends nothing.
  settle();
  EXPECT_THAT(server().received<req_game_task_draw>(), SizeIs(1));
  EXPECT_EQ(toast(), "恭喜您获得5000金币！");
  EXPECT_EQ(account().role.money, coins + 5'000);
  EXPECT_FALSE(rows.item(0).findNode("Button_end").isVisible());
  EXPECT_TRUE(rows.item(3).findNode("Button_end").isVisible());  // The drawn task sank.
}

TEST_F(ActivityHub, ARefusedDrawSaysSoAndKeepsTheRows) {
  server().replace<req_game_task_draw>(notify_game_task_draw{.status = 1});
  open("LayerActivityMain");
  tap("switch_5");
  tapRow(0, "Button_get");
  settle();
  EXPECT_EQ(toast(), "领取奖励失败");
  EXPECT_THAT(server().received<req_game_task_list>(), SizeIs(1));  // Nothing is asked again.
  EXPECT_TRUE(
      hub().findNode<ListView>("ListView_1").item(0).findNode<Widget>("Button_get").isEnabled());

  // A claim lost with the line: the rows are asked for again, and the server has not paid it.
  server().replaceWithSilence<req_game_task_draw>();
  tapRow(0, "Button_get");
  settle();
  EXPECT_FALSE(
      hub().findNode<ListView>("ListView_1").item(0).findNode<Widget>("Button_get").isEnabled());
  context().events.sendEvent(event::reconnect_success{});
  settle();
  EXPECT_THAT(server().received<req_game_task_list>(), SizeIs(2));
  EXPECT_TRUE(
      hub().findNode<ListView>("ListView_1").item(0).findNode<Widget>("Button_get").isEnabled());
}

TEST_F(ActivityHub, AGameTaskClosesTheHubAndOpensThatGamesRooms) {
  open("LayerActivityMain");
  tap("switch_5");
  tapRow(2, "Button_go");
  step(1);
  EXPECT_EQ(context().ui.getLayerByName("layer_activity_main"), nullptr);
  EXPECT_TRUE(isVisible("layer_hall_main_second_game"));
}

TEST_F(ActivityHub, TheVipExpiryHasTwoDigitsAndTheDotsFollowTheServer) {
  server().replace<req_invite_time_out2>(notify_invite_time_out2{
      .time_out = {2024, 3, 5, 8, 7, 9}, .is_time_out = 0, .invite_count = 2});
  server().replace<req_get_red_point>(notify_get_red_point{{0, 1, 0, 1}});
  open("LayerActivityMain");
  EXPECT_EQ(text("vip_time"), "2024-03-05 08:07:09");
  EXPECT_THAT((std::vector{isVisible("switch_3/red"), isVisible("switch_4/red"),
                           isVisible("switch_5/red"), isVisible("switch_6/red")}),
              ElementsAre(false, true, false, true));

  server().replace<req_invite_time_out2>(notify_invite_time_out2{.is_time_out = 2});
  server().replace<req_get_red_point>(notify_get_red_point{{0}});  // A short list lights the rest.
  context().ui.closeLayer(uiac::none);
  open("LayerActivityMain");
  EXPECT_EQ(text("vip_time"), "您的VIP已过期");
  EXPECT_FALSE(isVisible("switch_3/red"));
  EXPECT_TRUE(isVisible("switch_6/red"));
}

TEST_F(ActivityHub, TheQrLayerIsSavedWithTheAlbumsAnswerAndAlwaysCloses) {
  open("LayerActivityMain");
  openTab(7);
  for (const auto& [accepts, said] :
       {std::pair{true, "已保存到相册"}, {false, "截图失败，无法保存，请使用手机截图!!"}}) {
    phone.answers.albumAccepts = accepts;
    tap("Button_url");
    ASSERT_TRUE(isVisible("qrCodeLayer"));
    tap("Button_closeQrNode");
    EXPECT_EQ(toast(), said);
    EXPECT_FALSE(isVisible("qrCodeLayer"));
    step(2);
  }
}

TEST_F(ActivityHub, WithoutAShareAddressThereIsNoCodeToShow) {
  context().settings.SHARE_URL.clear();
  open("LayerActivityMain");
  openTab(7);
  EXPECT_TRUE(isVisible("Text_noLink"));
  tap("Button_url");
  EXPECT_FALSE(isVisible("qrCodeLayer"));
  EXPECT_EQ(toast(), "分享功能暂未就绪，请稍后再试");
}

}  // namespace
}  // namespace pemo
