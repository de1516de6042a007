/*
 * Checks the login page and the forms opened from it: the lookup of the public address, the
 * channel's choice of buttons, the countdowns for codes and the order of input checks. Tests
 * prepare settings, stored values or sandbox routes, act through the driver, then compare the
 * texts with the requests that the server received. Countdowns live in the store rather than in
 * the screen, so a form can be closed and reopened while one runs.
 */
#include "base/time_ex.h"
#include "platform/key_value_store.h"
#include "protocol/records/account.h"
#include "sandbox/features/config_service.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

using LoginForms = WorldTest;

TEST_F(LoginForms, ThePublicAddressComesFromTheFirstServiceThatTellsOne) {
  Json::Array services{sandbox.web.url("/absent")};
  // The first answer has no four-part dotted address, the second has one followed by a full stop,
  // and the third comes too late to count.
  for (const std::string body : {"12-34-56-78 1.2.3", "addr 203.0.113.9.", "10.0.0.1"}) {
    const std::string path = fmt::format("/service{}", services.size());
    sandbox.web.route(path,
                      [body](const auto&) { return sandbox::HttpServer::Reply{.body = body}; });
    services.push_back(sandbox.web.url(path));
  }
  // The list has to be in place before toLogin, which is when the address is asked for.
  sandbox.feature<sandbox::ConfigService>().set("GET_IP_LIST", services);
  toLogin();
  EXPECT_EQ(context().user.outer_net_ip, "203.0.113.9");
}

TEST_F(LoginForms, AnAccountOnlyChannelHidesTheOtherWaysAndANoticeShowsOnce) {
  toLogin();
  context().settings.appChannelID = 1005;
  context().settings.MAINTENANCE_NOTICE = "今晚维护";
  // Going back to the login scene applies the changed settings. The second return below finds the
  // same notice already shown.
  context().app.logoutToLoginScene();
  EXPECT_EQ(confirmTip(), "今晚维护");
  context().app.logoutToLoginScene();
  settle();
  EXPECT_EQ(tip(), "");
  EXPECT_FALSE(isVisible("layer_login_main/Button_1"));
  EXPECT_FALSE(isVisible("layer_login_main/Button_1_1"));
  EXPECT_TRUE(isVisible("layer_login_main/Button_1_1_0"));
}

TEST_F(LoginForms, TheResendCountdownRunsOnWhileTheScreenIsClosed) {
  toLogin();
  open("LayerAccountCheck");
  tap("button_get");
  // The second tap falls within the countdown and sends nothing.
  tap("button_get");
  EXPECT_EQ(server().received<req_get_send_sms_check_code>().size(), 1u);
  until([this] { return text("Text_time") == "40"; }, 21);
  tap("button_close");
  step(14.5);
  open("LayerAccountCheck");
  // 40 less the 14.5 seconds spent closed leaves 25.5, so one second either way is allowed.
  EXPECT_NEAR(std::stoi(text("Text_time")), 25, 1);
  step(26);
  EXPECT_FALSE(isVisible("Text_time"));
  tap("button_get");
  EXPECT_EQ(server().received<req_get_send_sms_check_code>().size(), 2u);
}

TEST_F(LoginForms, OnlyTheForgottenPasswordFormHidesItsButtonTitleWhileCounting) {
  toLogin();
  const struct {
    const char *screen, *storeKey, *button;
    bool blank;
  } cases[] = {
      {"LayerAccountCheck", "loginAccountCheck", "button_get", false},
      {"LayerAccountModify", "layerAccountModify", "Button_get", false},
      {"LayerWeixinPassword", "LayerWeixinPassword", "Button_get", false},
      {"LayerLoginFindPassword", "loginFindPassword", "button_sure", true},
  };
  for (const auto& form : cases) {
    SCOPED_TRACE(form.screen);
    // A start time and a count under the form's own key make it open in the middle of a countdown,
    // with no request sent.
    context().store.setInteger(std::string(form.storeKey) + "Time", context().time.getNow());
    context().store.setInteger(std::string(form.storeKey) + "Count", 30);
    open(form.screen);
    const std::string title = text(form.button);
    EXPECT_FALSE(driver().isEnabled(form.button));
    EXPECT_EQ(title.empty(), form.blank);
    // One second more than the stored count of 30 ends it.
    step(31);
    EXPECT_TRUE(driver().isEnabled(form.button));
    EXPECT_NE(text(form.button), "");
    if (!form.blank) EXPECT_EQ(text(form.button), title);
    tap("button_close");
  }
}

TEST_F(LoginForms, TheNewPasswordFormReportsItsFirstFaultAndSendsNothing) {
  toLogin();
  open("LayerAccountModify");
  // Ten digits are one short of the number used in the other form, so no countdown starts.
  fill("image_account/edit", "1380013800");
  tap("Button_get");
  EXPECT_EQ(confirmTip(), "请输入正确手机号");
  EXPECT_FALSE(isVisible("Text_time"));

  // Each row passes the checks that come before its own. The third also lacks a code, yet the
  // mismatch is reported first; the last code is one above the largest 32-bit signed integer.
  const struct {
    const char *password, *again, *code, *tip;
  } cases[] = {
      {"abc12", "abc12", "1", "请输入6~25个字符密码"},
      {"abc_123", "abc1234", "1", "密码必须由字母或数字组成！"},
      {"abc1234", "abc1235", "", "新密码确认有误，请重新输入！"},
      {"abc1234", "abc1234", "", "请输入验证码!"},
      {"abc1234", "abc1234", "12x", "验证码不正确!"},
      {"abc1234", "abc1234", "2147483648", "验证码不正确!"},
  };
  for (const auto& form : cases) {
    fill("image_new/edit", form.password);
    fill("image_confirm/edit", form.again);
    fill("image_yzm/edit", form.code);
    tap("button_sure");
    EXPECT_EQ(confirmTip(), form.tip);
  }
  EXPECT_TRUE(server().received<req_reset_password>().empty());
}

TEST_F(LoginForms, TheForgottenPasswordFormTakesANumberOnlyOnceItIsEntered) {
  toLogin();
  open("LayerLoginFindPassword");
  fill("image_enter_bg_0/edit", "someone");
  tap("button_sure");
  EXPECT_EQ(confirmTip(), "手机号码格式不正确，请重新输入!");
  fill("image_enter_bg/edit", "13800138000");
  // The enter key finishes the input; the request for a code then starts the countdown at 120.
  driver().key(input::Key::enter);
  tap("button_sure");
  EXPECT_EQ(text("Text_time"), "120");
}

}  // namespace
}  // namespace pemo
