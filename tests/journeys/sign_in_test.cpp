/*
 * Goes through the ways into the hall, as a guest, with an account, by registering and through the
 * messenger, and through what can stop them. Each test starts at the login screen; helpers fill in
 * the form, reachHall waits for the hall, and expectRefusal checks that a failed try leaves the
 * screen usable. Faults and replaced replies on the sandbox server bring about the failures. The
 * last two tests collect secrets on the way and search the log and the saved files for them.
 */
#include "platform/files.h"
#include "protocol/records/bank.h"
#include "protocol/records/hall.h"
#include "sandbox/features/login.h"
#include "sandbox/features/sms.h"
#include "services/network/net_mgr.h"
#include "services/session/request_check.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::HasSubstr;

const std::string kName{sandbox::Accounts::kReadyName};
const std::string kPassword{sandbox::Accounts::kReadyPassword};

class SignInJourney : public WorldTest {
 protected:
  void SetUp() override { toLogin(); }

  // Opens the form only when it is not up yet, so the helper also works after a refusal, which
  // leaves the form open.
  void submitAccount(std::string_view name, std::string_view password) {
    if (!isVisible("layer_login")) tap("layer_login_main/Button_1_0");
    fill("layer_login/Image_5/edit", name);
    fill("layer_login/Image_5_0/edit", password);
    tap("layer_login/Button_1_0");
  }

  // Plays the trip to the messenger and back: the app goes to the background, returns, and then
  // gets the result. "0" means success, while "-2" is reported as a failed login.
  void authoriseMessenger(std::string errorCode = "0") {
    tap("layer_login_main/Button_1_1");
    driver().host("applicationDidEnterBackground");
    driver().host("applicationWillEnterForeground");
    driver().host("onWeixin", {std::move(errorCode), "code"});
    settle();
  }

  // Presses nothing, so it also serves where the saved account signs in by itself.
  void reachHall() {
    until([this] { return context().ui.getCurScene().name() == SceneHall; }, 20, "the hall");
    settle();
    EXPECT_FALSE(isVisible("LoginLoadingUIMgr"));
  }

  void logOut() {
    context().app.logoutToLoginScene();
    settle();
  }

  /// The tip can be pressed, and leaves the screen usable.
  void expectRefusal(std::string_view text) {
    // confirmTip presses the tip away, so an empty tip afterwards means that no second one was
    // waiting behind it.
    EXPECT_EQ(confirmTip(), text);
    EXPECT_EQ(tip(), "");
    EXPECT_FALSE(isVisible("LoginLoadingUIMgr"));
    EXPECT_FALSE(app().hasExited());
  }

  /// Looks through the log, which must hold the requests, and every file of the app.
  void expectUnreadable(const std::vector<std::string>& secrets) {
    std::string readable = fmt::format("{}", fmt::join(app().log.history(), "\n"));
    ASSERT_THAT(readable, HasSubstr("req_role_login_with_ip"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir.path())) {
      if (entry.is_regular_file()) readable += readFile(entry.path()).value();
    }
    for (const std::string& secret : secrets)
      EXPECT_EQ(readable.find(secret), readable.npos) << secret;
  }

  std::string smsCode() { return sandbox.feature<sandbox::Sms>().codeOf(kName); }
  SavedAccount saved(LoginType type) { return context().user.accounts().getUserData(type).value(); }
  // Gives the latest login, so a test with several of them reads the newest; at least one must
  // have arrived.
  req_role_login_with_ip roleLogin() { return server().received<req_role_login_with_ip>().back(); }
};

TEST_F(SignInJourney, AGuestGetsInWithEveryPacketSplitIntoBytes) {
  // Set before the first tap, so the opening exchange is split as well and the client has to join
  // the pieces from the start.
  server().faults.splitPackets = true;
  tap("layer_login_main/Button_1");
  reachHall();
  EXPECT_EQ(account().type, sandbox::AccountType::guest);
  EXPECT_EQ(context().user.getRoleInfo().nickname, account().role.nickname);
  // The password saved on the device must be one that the server accepts for this very guest.
  EXPECT_TRUE(account().password.matches(saved(LoginType::tmp).password));
  EXPECT_EQ(roleLogin().ip, "127.0.0.1");
  EXPECT_EQ(roleLogin().flag_id, -1);
}

TEST_F(SignInJourney, AnAccountSignsInByItselfAtTheNextStartButNotAfterALogout) {
  // "short" has five characters, one below the limit of 6, so it is refused as a name here and as
  // a password next. "mistaken" has eight and gets as far as the server.
  submitAccount("short", kPassword);
  expectRefusal("请输入6~25个字符帐号");
  submitAccount(kName, "short");
  expectRefusal("请输入6~25个字符密码");
  submitAccount(kName, "mistaken");
  expectRefusal("帐号或密码错误");
  submitAccount(kName, kPassword);
  reachHall();

  launch();
  // Nothing is submitted after this, so reaching the hall is the work of the saved account alone.
  toLogin();
  reachHall();
  EXPECT_EQ(account().username, kName);

  logOut();
  // Gives an automatic login time to happen; the form must still be there, with the name filled
  // in.
  step(2);
  EXPECT_EQ(text("layer_login/Image_5/edit"), kName);
}

TEST_F(SignInJourney, ANewPlayerRegisters) {
  tap("layer_login_main/Button_1_1_0");
  fill("layer_register/Image_5/edit", kName);
  fill("layer_register/Image_5_0/edit", "secret99");
  tap("layer_register/Button_1_0");
  expectRefusal("该帐号已被注册");

  fill("layer_register/Image_5/edit", "newcomer");
  fill("layer_register/Image_inviter/edit", "4711");
  tap("layer_register/Button_1_0");
  reachHall();
  EXPECT_EQ(account().username, "newcomer");
  // The inviter typed by hand travels with the request that creates the account, and the login
  // that follows carries flag 0, not the guest's -1.
  EXPECT_EQ(server().received<req_create_v2>().back().agent_id, 4711);
  EXPECT_EQ(roleLogin().flag_id, 0);
}

TEST_F(SignInJourney, TheMessengerFindsItsAccountAgain) {
  phone.answers.weixinInstalled = false;
  tap("layer_login_main/Button_1_1");
  expectRefusal("您尚未安装微信客户端，该功能无法使用！");
  phone.answers.weixinInstalled = true;
  authoriseMessenger("-2");
  expectRefusal("微信登录失败，请重试");

  authoriseMessenger();
  reachHall();
  // The address is kept to show that the second authorisation finds the same account and not a new
  // one that looks like it.
  const sandbox::Account* first = &account();
  logOut();
  authoriseMessenger();
  reachHall();
  EXPECT_EQ(&account(), first);
}

TEST_F(SignInJourney, AnAccountUnderSuspicionPassesTheSmsCheck) {
  // After this many wrong passwords even the right one leads to the SMS check.
  for (int tries = 0; tries < sandbox::Login::kWrongPasswordsBeforeCheck; ++tries) {
    submitAccount(kName, "mistaken");
    confirmTip();
  }
  submitAccount(kName, kPassword);
  EXPECT_THAT(confirmTip(), HasSubstr("短信验证"));
  tap("layer_account_check/button_get");

  const auto submitCode = [this](std::string_view code) {
    fill("layer_account_check/image_enter_bg_0/edit", code);
    tap("layer_account_check/button_sure");
    return confirmTip();
  };
  // A wrong code must leave the check open, since the right one is entered into the same form
  // next.
  EXPECT_EQ(submitCode("1"), "验证码不正确");
  EXPECT_EQ(submitCode(smsCode()), "帐号验证成功！");
  // The form still holds the name and the password, so a single press signs in.
  tap("layer_login/Button_1_0");
  reachHall();
}

TEST_F(SignInJourney, APasswordIsResetWithAnSmsCode) {
  tap("layer_login_main/Button_1_0");
  tap("layer_login/Text_1_0_0");
  fill("image_account/edit", kName);
  tap("layer_account_modify_password/Button_get");
  fill("image_new/edit", "renewed1");
  fill("image_confirm/edit", "renewed1");
  // Read only now, after Button_get has asked for the code.
  fill("image_yzm/edit", smsCode());
  tap("layer_account_modify_password/button_sure");
  EXPECT_EQ(toast(), "密码修改成功");
  // The toast only claims success; signing in with the new password proves it.
  submitAccount(kName, "renewed1");
  reachHall();
}

TEST_F(SignInJourney, WhateverStopsTheSequenceLiftsTheOverlay) {
  const auto tryAsGuest = [this] { tap("layer_login_main/Button_1"); };
  // This failing reply stays in place, and the ones set further down stop the sequence at the
  // version check before it matters.
  server().replace<req_role_login_with_ip>(
      notify_login_result{.result = common_result::common_failed});
  tryAsGuest();
  expectRefusal("登录失败");

  server().replace<req_check_version>(notify_check_version{.result = check_version_result::cvr_no});
  tryAsGuest();
  expectRefusal("协议版本不对，请重新启动游戏或者重新安装");

  server().replace<req_check_version>(notify_sys_msg{.code = 800});
  tryAsGuest();
  // This message comes as a toast and not as a tip, so expectRefusal does not fit and the overlay
  // is checked by itself.
  EXPECT_EQ(toast(), "该功能暂未开放");
  EXPECT_FALSE(isVisible("LoginLoadingUIMgr"));

  server().replaceWithSilence<req_check_version>();
  tryAsGuest();
  // The overlay must be up before the line drops, or its absence afterwards would prove nothing.
  EXPECT_TRUE(isVisible("LoginLoadingUIMgr"));
  server().dropConnections();
  step(2);
  expectRefusal("网络不稳定，请稍后重试!!!");
}

TEST_F(SignInJourney, TwoGuestPressesSaveTheAccountThatGotIn) {
  context().net.sendSyn(req_check_time{});  // Opens the line.
  settle();
  // Covers both presses, so the second is made before the first has been answered and two guests
  // are asked for.
  server().faults.silent = true;
  tap("layer_login_main/Button_1");
  tap("layer_login_main/Button_1");
  server().faults.silent = false;
  reachHall();
  EXPECT_EQ(server().received<req_add_guest>().size(), 2u);
  EXPECT_EQ(context().user.getUserData().account, account().username);
  // Of the two guests, the saved password must belong to the one that is signed in, or the next
  // start would fail.
  EXPECT_TRUE(account().password.matches(saved(LoginType::tmp).password));
}

TEST_F(SignInJourney, ALoginDroppedDuringAnotherConnectLeavesTheFormUsable) {
  tap("layer_login_main/Button_1_0");
  context().settings.GAME_IP_LIST = {"127.0.0.2", "127.0.0.1"};
  context().settings.useHost("127.0.0.2");
  // Starts a connect to the first address, so the login below is submitted while another request's
  // connect is under way.
  context().net.sendSyn(req_check_time{});
  submitAccount(kName, kPassword);
  until([this] { return context().net.isConnected(); }, 5);
  // The dropped login must not leave the overlay over the form once the line is up, or the press
  // below would not get through.
  ASSERT_FALSE(isVisible("LoginLoadingUIMgr"));
  tap("layer_login/Button_1_0");
  reachHall();
}

TEST_F(SignInJourney, ASilentServerOrTheBackgroundEndsTheWaitForALogin) {
  server().faults.silent = true;
  submitAccount(kName, kPassword);
  // The limit lies between 39 and 41 seconds: the overlay is still up after this wait and gone two
  // seconds later.
  step(39);
  EXPECT_TRUE(isVisible("LoginLoadingUIMgr"));
  step(2);
  expectRefusal("网络不稳定，请稍后重试!!!");

  tap("layer_login/Button_1_0");
  // Returning from the background ends the wait at once, without the long pause of the first try.
  driver().host("applicationDidEnterBackground");
  driver().host("applicationWillEnterForeground");
  expectRefusal("网络不稳定，请稍后重试!!!");
}

TEST_F(SignInJourney, ABannedDeviceIsToldAndTheAppEnds) {
  server().replace<req_add_guest>(nodify_add_guest{.code = kBanned, .message = "设备已封禁"});
  tap("layer_login_main/Button_1");
  // expectRefusal would not do here, as it demands an app that is still running.
  EXPECT_EQ(confirmTip(), "设备已封禁");
  EXPECT_TRUE(app().hasExited());
}

TEST_F(SignInJourney, OnlyIosTakesItsChannelFromTheClipboard) {
  phone.answers.clipboard = "channel_id:2001";
  for (const Profile profile : {Profile::android, Profile::ios}) {
    // The profile is read at launch, so it has to be set before.
    options.profile = profile;
    launch();
    toLogin();
    tap("layer_login_main/Button_1");
    reachHall();
    // Compares two truths, so iOS must send 2001 and Android must send something else.
    EXPECT_EQ(server().received<req_login>().back().channel_id == 2001, profile == Profile::ios);
  }
}

TEST_F(SignInJourney, ARefusalIsTriedOnEachAddressAndABanIsOnlyARefusal) {
  context().settings.GAME_IP_LIST = {"127.0.0.1", "127.0.0.2", "127.0.0.3"};
  server().replace<req_login>(nodify_login{.code = kBanned, .message = "帐号已冻结"});
  submitAccount(kName, kPassword);
  expectRefusal("帐号已冻结");
  // Each of the three addresses is asked once. The refused ones leave the list and only the last
  // remains.
  EXPECT_EQ(server().received<req_login>().size(), 3u);
  EXPECT_THAT(context().settings.GAME_IP_LIST, testing::ElementsAre("127.0.0.3"));
}

TEST_F(SignInJourney, TakesTheServersClockAndTheClipboardsInviter) {
  server().replace<req_check_version>([this](sandbox::Connection& client, const auto&) {
    // The server's time lies 100 in the past, so the offset kept by the client comes out as 100,
    // give or take 1 for the time that passes.
    client.send(notify_check_version{check_version_result::cvr_yes, sandbox.date(-100)});
  });
  // The number after the colon ends at the first character that is no digit: "77&x=1" gives 77 and
  // "5:6" gives 5. Without digits or without a colon the flag is -1.
  const std::pair<const char*, int> cases[] = {
      {"param_id:77&x=1", 77}, {"param_id:5:6", 5}, {"param_id:abc", -1}, {"param_id", -1}};
  for (const auto& [clipboard, flag] : cases) {
    logOut();
    phone.answers.clipboard = clipboard;
    signIn();
    EXPECT_EQ(roleLogin().flag_id, flag) << clipboard;
  }
  EXPECT_NEAR(context().user.getUserData().def_time, 100, 1);
}

TEST_F(SignInJourney, NoSecretIsLoggedOrLeftReadable) {
  // Network logging and debug output are switched on, so the search covers as much of the traffic
  // as the log can hold.
  app().settings.flags.PRINT_NETWORK_LOG = true;
  app().log.configure({.debug = true});
  std::vector<std::string> secrets{kPassword};
  const auto noteToken = [&] {
    reachHall();
    // The token belongs to the current login, so it is noted before logging out.
    secrets.push_back(account().token);
    logOut();
  };
  tap("layer_login_main/Button_1");
  noteToken();
  for (int times = 0; times < 2; ++times) {  // The second login sends the token id.
    authoriseMessenger();
    noteToken();
  }
  submitAccount(kName, kPassword);
  noteToken();
  // The passwords and tokens that the device saved for later logins are searched for too, since
  // they have to be stored in some form.
  secrets.push_back(saved(LoginType::tmp).password);
  secrets.push_back(saved(LoginType::weixin).tokenid);

  expectUnreadable(secrets);
}

TEST_F(SignInJourney, TheDevelopmentBuildsNetworkLogHoldsNoSecret) {
  options.profile = Profile::desktop;
  launch();
  toLogin();
  tap("layer_login_main/Button_1_1");
  expectRefusal("pc端不支持微信登录功能!");
  submitAccount(kName, kPassword);
  reachHall();

  const std::string bankPassword = "bank-secret";
  // With a bank password in the session, the reconnect sends it to the server again, which brings
  // it into the traffic being logged.
  context().user.getUserData().bank_pwd = bankPassword;
  server().dropConnections();
  until([this] { return !server().received<req_auth_bank_password>().empty(); }, 2);
  expectUnreadable({kPassword, bankPassword, account().token});
}

}  // namespace
}  // namespace pemo
