/*
 * Checks the daily task page with its two rows: the phone binding, number 999, and the relief for
 * messenger accounts, number 11. The binding row is drawn from the list handed to the screen, the
 * relief row from the session's account type, purses and claim count. Tests therefore set the
 * session first and open the page after it. Where a button asks the server, the reply is scripted
 * and the toast and the requests sent are compared.
 */
#include "protocol/records/task.h"

#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/screen_arguments.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::IsEmpty;

class DailyTasks : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  void openTasks(TaskListArgument tasks) {
    context().ui.pushOnTopLayer("LayerTask", uiac::ac1, std::move(tasks));
    settle();
  }
  /// A messenger account, with so much in its two purses.
  void asMessenger(int money, std::uint64_t banked, int claims) {
    session().account_type = LoginType::weixin;
    session().roleInfo.money = money;
    session().roleInfo.bank_money = banked;
    session().wx_take_times = claims;
  }
  SessionRecord& session() { return context().user.getUserData(); }
};

TEST_F(DailyTasks, TheBindingRowFollowsItsState) {
  // After the id come whether the phone is bound and whether the reward was taken. The second
  // counts only once the first is 1: with 0 and 1 the row still asks to bind.
  const std::pair<task_msg, std::string_view> cases[] = {
      {{999, 0, 0}, "马上绑定"}, {{999, 1, 0}, "领取"}, {{999, 0, 1}, "马上绑定"}};
  for (const auto& [state, caption] : cases) {
    openTasks({state});
    EXPECT_EQ(text("task_999/Button_task"), caption);
    EXPECT_FALSE(isVisible("task_999/Text_has"));
    EXPECT_FALSE(driver().find("task_11")) << "only a messenger account has relief";
    tap("layer_task/Button_close");
  }
  openTasks({{999, 1, 1}});
  EXPECT_TRUE(isVisible("task_999/Text_has"));
  EXPECT_FALSE(isVisible("task_999/Button_task"));
}

TEST_F(DailyTasks, AnUnknownStateLeavesTheButtonIdle) {
  openTasks({});
  EXPECT_FALSE(driver().isEnabled("task_999/Button_task"));
}

TEST_F(DailyTasks, TheAwardPushFallsBackOnTheSessionsList) {
  // The session says not bound, while the page is opened with a reward to take. After the push the
  // button leads to binding, so the row then follows the session.
  session().tasks = {{999, 0, 0}};
  openTasks({{999, 1, 0}});
  server().push(notify_day_task_state{});
  settle();
  tap("task_999/Button_task");
  EXPECT_TRUE(isVisible("layer_hall_phone_bind"));
  EXPECT_THAT(server().received<req_get_reward>(), IsEmpty());
}

TEST_F(DailyTasks, ReliefIsForThePoorAndOncePerVisit) {
  struct Case {
    int money;
    std::uint64_t banked;
    int claims;
    bool usable;
  };
  // The limit is on both purses together: 4000 + 999 = 4999 still gets relief, 4000 + 1000 = 5000
  // does not.
  for (const auto& [money, banked, claims, usable] :
       {Case{4000, 999, 2, true}, {4000, 1000, 2, false}, {0, 0, 0, true}}) {
    asMessenger(money, banked, claims);
    openTasks({});
    EXPECT_EQ(driver().isEnabled("task_11/Button_task"), usable) << money + banked;
    tap("layer_task/Button_close");
  }
  asMessenger(0, 0, 3);
  openTasks({});
  EXPECT_TRUE(isVisible("task_11/Text_has"));
  EXPECT_FALSE(isVisible("task_11/Button_task"));
}

TEST_F(DailyTasks, ARefusedReliefAsksForNoCount) {
  asMessenger(100, 0, 0);
  session().roleInfo.mobile = "13912345678";
  openTasks({});
  for (const int refusal : {2, 3}) {
    server().replace<req_weixin_daily_give>(notify_weixin_daily_give{refusal});
    // A press leaves the button idle for the rest of the visit, so each refusal needs the page
    // opened anew.
    tap("layer_task/Button_close");
    openTasks({});
    tap("task_11/Button_task");
    EXPECT_EQ(toast(), "领取失败，请稍后再试") << refusal;
    EXPECT_FALSE(driver().isEnabled("task_11/Button_task"));
  }
  EXPECT_THAT(server().received<req_weixin_daily_give_info>(), IsEmpty());
}

TEST_F(DailyTasks, AReliefPaidCountsTheDay) {
  asMessenger(100, 0, 1);
  session().roleInfo.mobile = "13912345678";
  server().replace<req_weixin_daily_give>(notify_weixin_daily_give{1});
  // The paid relief makes the client ask for the count, and the 2 in this reply replaces the 1
  // held before.
  server().replace<req_weixin_daily_give_info>(notify_weixin_daily_give_info{2});
  openTasks({});
  tap("task_11/Button_task");
  EXPECT_EQ(toast(), "领取成功，今日第2次领取");
  EXPECT_EQ(session().wx_take_times, 2);
  EXPECT_FALSE(driver().isEnabled("task_11/Button_task")) << "once a visit";
}

TEST_F(DailyTasks, ReliefWithoutAPhoneLeadsToBinding) {
  asMessenger(100, 0, 0);
  session().roleInfo.mobile = "";
  openTasks({});
  tap("task_11/Button_task");
  EXPECT_EQ(text("layer_guest_binding/Text_1"), "先成为正式账号才能领取");
  EXPECT_FALSE(isVisible("layer_task"));
  EXPECT_THAT(server().received<req_weixin_daily_give>(), IsEmpty());
}

}  // namespace
}  // namespace pemo
