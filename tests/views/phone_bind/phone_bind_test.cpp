/*
 * Checks the form that binds a phone number to the account. One button asks for a code and starts
 * a countdown of 120 seconds; another sends the code and waits for the server's verdict. A
 * successful binding also moves a task in the session forward and closes the screen, so the
 * fixture plants two tasks before it opens the form.
 */
#include <cmath>

#include "protocol/records/account.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

using testing::IsEmpty;

class PhoneBind : public WorldTest {
 protected:
  void SetUp() override {
    toHall();
    // Task 999 is the one that a binding advances; task 2 is there to show that others stay as
    // they are.
    tasks() = {{.task_id = 999}, {.task_id = 2}};
    open("LayerHallPhoneBind");
  }

  std::vector<task_msg>& tasks() { return context().user.getUserData().tasks; }
};

TEST_F(PhoneBind, AsksForACodeOnlyForDigits) {
  EXPECT_EQ(text("Text_5"), context().user.getRoleInfo().nickname);
  // An empty number, spaces, signs and full-width digits are refused before a request is sent.
  for (const char* number : {"", "138 0013", "+8613800", "138-0013", "１３８"}) {
    fill("Image_5_0", number);
    tap("Button_4");
    EXPECT_EQ(confirmTip(), "手机号码格式不正确，请重新输入!") << number;
  }
  EXPECT_THAT(server().received<req_set_mobile_apply>(), IsEmpty());
  EXPECT_FALSE(isVisible("Text_time"));

  // Fifteen digits pass, so the form checks the characters and leaves the length alone.
  fill("Image_5_0", "139123456789012");
  tap("Button_4");
  EXPECT_EQ(server().received<req_set_mobile_apply>().back().mobile, "139123456789012");
  EXPECT_EQ(text("Text_time"), "120");
  EXPECT_FALSE(driver().isEnabled("Button_4"));
}

TEST_F(PhoneBind, TheCountdownGoesOnWhileTheScreenIsClosed) {
  fill("Image_5_0", "13912345678");
  // The stored time is in whole seconds: start early in one.
  step(1.05 - std::fmod(clock.elapsed(), 1.0));
  tap("Button_4");
  step(33);
  tap("Button_1");
  step(29.5);
  open("LayerHallPhoneBind");
  // 120 less 33 and 29.5 leaves 57.5, shown as 57.
  EXPECT_EQ(text("Text_time"), "57");
  tap("Button_1");
  step(90);
  open("LayerHallPhoneBind");
  EXPECT_FALSE(isVisible("Text_time"));
  EXPECT_TRUE(driver().isEnabled("Button_4"));
}

TEST_F(PhoneBind, AConfirmWaitsForItsAnswer) {
  server().replaceWithSilence<req_set_mobile>();
  fill("Image_5_1", "4711");
  tap("Button_1_0");
  tap("Button_1_0");
  EXPECT_EQ(server().received<req_set_mobile>().size(), 1);
  // Any answer ends the wait, so the button can send again after a failure.
  server().push(notify_set_mobile_result{common_result::common_failed});
  settle();
  EXPECT_EQ(confirmTip(), "验证码不正确!");
  tap("Button_1_0");
  EXPECT_EQ(server().received<req_set_mobile>().size(), 2);
}

TEST_F(PhoneBind, OnlyOneIsABinding) {
  // 2 and 3 have messages of their own; 0 and the unlisted 9 share the general one.
  const std::pair<int, std::string_view> refusals[] = {{2, "验证码不正确!"},
                                                       {3, "该手机号码已绑定其他帐号!"},
                                                       {0, "绑定失败，请稍后再试!"},
                                                       {9, "绑定失败，请稍后再试!"}};
  for (const auto& [answer, said] : refusals) {
    server().replace<req_set_mobile>(notify_set_mobile_result{common_result{answer}});
    tap("Button_1_0");
    EXPECT_EQ(confirmTip(), said);
    EXPECT_TRUE(driver().isEnabled("Button_1_0"));
  }
  // The form sends an empty code as well and leaves the verdict to the server.
  EXPECT_EQ(server().received<req_set_mobile>().back().verify_code, "");
  EXPECT_EQ(tasks()[0].cur_times, 0);

  server().replace<req_set_mobile>(notify_set_mobile_result{common_result::common_success});
  fill("Image_5_1", "4711");
  tap("Button_1_0");
  EXPECT_EQ(confirmTip(), "绑定成功!");
  EXPECT_EQ(tasks()[0].cur_times, 1);
  EXPECT_EQ(tasks()[1].cur_times, 0);
  EXPECT_FALSE(isVisible("layer_hall_phone_bind"));
}

}  // namespace
}  // namespace pemo
