/*
 * Plays two journeys through the task layer against a sandbox server, by taps and typed text, and
 * compares the screen and the client's user data with what the server holds. The first binds a
 * phone to a guest and takes the reward for it. The second takes the daily gift until it is used
 * up. Where a test changes the account's money by hand, it pushes the role and lets the world
 * settle before it goes on.
 */
#include "protocol/records/task.h"
#include "sandbox/features/sms.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/screen_arguments.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

class TasksJourney : public WorldTest {
 protected:
  void openTasks() {
    context().ui.pushOnTopLayer("LayerTask", uiac::ac1,
                                TaskListArgument{context().user.getUserData().tasks});
    settle();
  }
  void askForCode(std::string_view number) {
    fill("Image_5_0", number);
    tap("Button_4");
  }
  std::string codeOf(const std::string& number) {
    return sandbox.feature<sandbox::Sms>().codeOf(number);
  }
};

TEST_F(TasksJourney, AGuestBindsAPhoneAndTakesTheFirstReward) {
  toLogin();
  tap("layer_login_main/Button_1");
  until([this] { return context().user.getRoleID() != 0; }, 20, "the guest's role");
  settle();
  const int start = account().role.money;
  openTasks();
  EXPECT_EQ(text("task_999/Button_task"), "马上绑定");
  tap("task_999/Button_task");

  // This number belongs to another account, so the binding is refused even though the code typed
  // in is the right one.
  const std::string taken{sandbox::Accounts::kReadyName};
  askForCode(taken);
  fill("Image_5_1", codeOf(taken));
  tap("Button_1_0");
  EXPECT_EQ(confirmTip(), "该手机号码已绑定其他帐号!");

  step(121);
  const std::string number = "13912345678";
  askForCode(number);
  fill("Image_5_1", "000000");
  tap("Button_1_0");
  EXPECT_EQ(confirmTip(), "验证码不正确!");
  // The wrong code typed before must not use up the real one, since no new code is asked for here.
  fill("Image_5_1", codeOf(number));
  tap("Button_1_0");
  EXPECT_EQ(confirmTip(), "绑定成功!");
  EXPECT_FALSE(isVisible("layer_hall_phone_bind"));
  EXPECT_TRUE(context().user.isMobileRegist());
  EXPECT_EQ(account().role.mobile, number);

  EXPECT_EQ(text("task_999/Button_task"), "领取");
  tap("task_999/Button_task");
  EXPECT_TRUE(isVisible("task_999/Text_has"));
  EXPECT_EQ(account().role.money, start + 1000);
  EXPECT_EQ(context().user.getMoney(), start + 1000);

  // The reward is taken for good.
  context().net.sendSyn(req_get_reward{999});
  settle();
  EXPECT_EQ(account().role.money, start + 1000);
}

TEST_F(TasksJourney, AMessengerPlayerTakesTheDailyGiveThreeTimesAtMost) {
  toHall();
  account().role.money = 1000;
  account().role.bank_money = 0;
  server().push(account().role);
  settle();
  context().user.getUserData().account_type = LoginType::weixin;
  for (int claim = 1; claim <= 3; ++claim) {
    openTasks();
    tap("task_11/Button_task");
    EXPECT_EQ(toast(), fmt::format("领取成功，今日第{}次领取", claim));
    tap("layer_task/Button_close");
    // Each claim starts from 1000 again, so the money from one claim cannot affect the next.
    account().role.money = 1000;
    server().push(account().role);
    settle();
  }
  openTasks();
  EXPECT_TRUE(isVisible("task_11/Text_has"));
}

}  // namespace
}  // namespace pemo
