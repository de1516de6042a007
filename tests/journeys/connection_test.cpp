/*
 * Breaks the line between client and sandbox server in many ways and checks whether the client
 * mends it, asks the player or gives up. The fixture stops at the login screen and listens to two
 * events: reconnect_success raises a counter, and net_error adds its code to a list. A test then
 * usually enters the hall, causes a failure through server() or the host callbacks, and ends in
 * awaitReconnect for a mended line or expectFatal for a lost one. Time moves by step and until, so
 * the limits given to them are part of what is tested.
 */
#include "protocol/records/bank.h"
#include "protocol/records/hall.h"
#include "protocol/records/login.h"
#include "sandbox/features/red_packets.h"
#include "services/network/net_mgr.h"
#include "services/network/server_list.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr std::string_view kUnstable = "网络不稳定，请稍后重试!!!";
constexpr const char* kAlive = "127.0.0.1";
// Another loopback address, on which the tests count on finding no server.
constexpr const char* kDead = "127.0.0.2";

class ConnectionJourney : public WorldTest, public Tracked {
 protected:
  void SetUp() override {
    toLogin();
    context().events.regEvent<event::reconnect_success>(this, "count", [this] { ++reconnects; });
    context().events.regEvent<event::net_error>(
        this, "note", [this](const event::net_error& error) { fatalCodes.push_back(error.code); });
  }

  // Needs at least one host. The first becomes the current address and is read before the move
  // empties the vector.
  void useAddresses(std::vector<std::string> hosts) {
    context().settings.useHost(hosts.front());
    context().settings.GAME_IP_LIST = std::move(hosts);
  }

  // Waits for a reconnect later than the call, since the count is captured on entry. Call it after
  // the line is broken and before time has passed for the repair, or it waits for one that has
  // already happened.
  void awaitReconnect(double limit = 2) {
    until([this, before = reconnects] { return reconnects > before; }, limit, "the reconnect");
    settle();
    EXPECT_FALSE(isVisible("LoadingUIMgr"));
  }

  // Listening stops first; in the other order a client could get back in between the two calls.
  void takeServerDown() {
    server().setListening(false);
    server().dropConnections();
  }

  // Exactly one code may have been noted since SetUp, so an earlier error or a repeated one fails
  // the test too. The exit is checked after the tip has been confirmed.
  void expectFatal(std::string_view code) {
    until([this] { return !fatalCodes.empty(); }, 15, "the fatal error");
    EXPECT_THAT(fatalCodes, ElementsAre(code));
    EXPECT_EQ(confirmTip(), kUnstable);
    EXPECT_TRUE(app().hasExited());
  }

  bool isConnected() { return context().net.isConnected(); }
  bool isInHall() { return context().ui.getCurScene().name() == SceneHall; }

  int reconnects = 0;
  std::vector<std::string> fatalCodes;
};

TEST_F(ConnectionJourney, ADropIsMendedWithTheTokenAndTheBankPassword) {
  toHall();
  // With a password in the session, the reconnect has to authenticate at the bank again; the test
  // expects exactly one such request.
  context().user.getUserData().bank_pwd = sandbox::Accounts::kReadyBankPassword;
  server().dropConnections();
  settle();
  EXPECT_TRUE(isVisible("LoadingUIMgr"));
  // Back does nothing under the loading layer, while the same key brings up the exit question once
  // the line is mended.
  driver().key(input::Key::back);
  EXPECT_FALSE(isVisible("layer_message_box"));
  context().net.sendSyn(req_check_time{});

  awaitReconnect();
  EXPECT_EQ(server().received<req_role_login_with_ip>().back().type, connect_type::re_connect);
  EXPECT_EQ(server().received<req_auth_bank_password>().size(), 1u);
  EXPECT_TRUE(server().received<req_check_time>().empty()) << "a dropped request stays dropped";

  driver().key(input::Key::back);
  settle();
  tap("layer_message_box/Button_sure");
  EXPECT_TRUE(app().hasExited());
}

TEST_F(ConnectionJourney, HeartbeatsKeepAQuietLineAndFortyOneSilentSecondsEndIt) {
  toHall();
  // Longer than the 41 seconds of silence that end a line, so only heartbeats can have kept it.
  step(45);
  EXPECT_EQ(reconnects, 0);

  // The pushed heartbeat sets a known start for the silence. The line must still stand 39.6
  // seconds later (0.1 + 39.5) and be gone within another 1.6, at 41.2.
  server().push(notify_heartbeat{});
  step(0.1);
  server().faults.silent = true;
  step(39.5);
  EXPECT_TRUE(isConnected());
  until([this] { return !isConnected(); }, 1.6);
  server().faults.silent = false;
  awaitReconnect();
}

TEST_F(ConnectionJourney, TheBackgroundClosesTheLineAndTheForegroundBringsItBack) {
  toHall();
  driver().host("applicationDidEnterBackground");
  step(5);
  EXPECT_EQ(server().connectionCount(), 0u);
  driver().host("applicationWillEnterForeground");
  awaitReconnect();

  // After a logout there is no session to restore, so the same foreground call must leave the line
  // closed.
  context().app.logoutToLoginScene();
  driver().host("applicationWillEnterForeground");
  step(2);
  EXPECT_FALSE(isConnected());
}

TEST_F(ConnectionJourney, AScreensOwnWaitBegunWhileTheLineIsDownEndsWithTheReconnect) {
  // A red packet can open over the hall after a reconnect and would get in the way of the screens
  // tapped here.
  sandbox.feature<sandbox::RedPackets>().script.chance = 0;
  toHall();
  const std::pair<std::string_view, std::string_view> screens[] = {
      {"layer_hall_main/btn_rank", "layer_rank/Button_return"},
      {"layer_hall_main/btn_shop", "layer_shop/Button_close"}};
  for (const auto& [button, close] : screens) {
    // The player's finger is on the button as the app comes back, and lifts once the reconnect
    // has begun: the screen's request cannot leave.
    driver().press(button);
    driver().host("applicationDidEnterBackground");
    step(1);
    driver().host("applicationWillEnterForeground");
    // Long enough for the reconnect to begin and too short for it to finish; the assertion makes
    // sure that the finger lifts in that gap.
    step(0.1);
    ASSERT_TRUE(isVisible("LoadingUIMgr")) << button;
    driver().release();
    awaitReconnect();
    tap(close);
    EXPECT_FALSE(isVisible(close)) << button;
  }
}

TEST_F(ConnectionJourney, TheLoginMovesOnFromADeadAddressAndForgetsIt) {
  // A second ServerList on the app's own store, which lets the test plant the cached addresses and
  // read back what the login made of them.
  ServerList servers(app().settings, app().store, app().log);
  servers.cache({"1", "5", {kDead, kAlive}});
  useAddresses({kDead, kAlive});
  tap("layer_login_main/Button_1");
  until([this] { return isInHall(); }, 5);
  EXPECT_THAT(app().settings.GAME_IP_LIST, ElementsAre(kAlive));
  EXPECT_THAT(app().settings.GAME_HTTP_URL, testing::HasSubstr(kAlive));
  EXPECT_THAT(servers.cached()->ipList, ElementsAre(kAlive));
}

TEST_F(ConnectionJourney, AReconnectThroughTheNextAddressLogsInOnce) {
  toHall();
  useAddresses({kDead, kAlive});
  server().dropConnections();
  // The limit is wider than usual because the dead address has to fail before the next is tried.
  // The 5 seconds after it give a second login time to show up in the count.
  awaitReconnect(6);
  step(5);
  EXPECT_EQ(reconnects, 1);
}

TEST_F(ConnectionJourney, TheRetryTipOfALoginCanBePressed) {
  takeServerDown();
  tap("layer_login_main/Button_1_0");
  fill("layer_login/Image_5/edit", sandbox::Accounts::kReadyName);
  fill("layer_login/Image_5_0/edit", sandbox::Accounts::kReadyPassword);
  tap("layer_login/Button_1_0");
  untilVisible("layer_message_tips");
  // The server is back before the tip is pressed, so the press alone has to carry the login
  // through to the hall within a second.
  server().setListening(true);
  EXPECT_EQ(confirmTip(), kUnstable);
  until([this] { return isInHall(); }, 1);
}

TEST_F(ConnectionJourney, AStaleRetryTipLeavesTheMendedLineAlone) {
  toHall();
  takeServerDown();
  untilVisible("layer_message_tips");
  server().setListening(true);
  // The client reconnects by itself while the tip is still on show. Confirming it afterwards must
  // neither drop the line nor start another reconnect.
  awaitReconnect(4);
  EXPECT_EQ(confirmTip(), kUnstable);
  step(2);
  EXPECT_TRUE(isConnected());
  EXPECT_EQ(reconnects, 1);
}

TEST_F(ConnectionJourney, TwoFailedTriesAreFatal) {
  toHall();
  takeServerDown();
  expectFatal("607");
}

TEST_F(ConnectionJourney, ARefusedReconnectIsFatal) {
  toHall();
  // Changes the token on the server's side only, so the one that the client sends no longer
  // matches.
  account().token = "another device's";
  server().dropConnections();
  expectFatal("608");
}

TEST_F(ConnectionJourney, AFirstLoginIsNeverTakenForAnEarlierReconnect) {
  toHall();
  server().dropConnections();
  awaitReconnect();
  // Leaves a reconnect login without an answer, so that one is still pending when the player logs
  // out. The refusal of the next login must then read as a failed login and not as a refused
  // reconnect, which would be fatal.
  server().replaceWithSilence<req_role_login_with_ip>();
  server().dropConnections();
  step(2);

  context().app.logoutToLoginScene();
  server().replace<req_role_login_with_ip>(
      notify_login_result{.result = common_result::common_failed});
  settle();
  EXPECT_FALSE(isVisible("LoadingUIMgr"));
  tap("layer_login/Button_1_0");
  EXPECT_EQ(confirmTip(), "登录失败");
  EXPECT_THAT(fatalCodes, testing::IsEmpty());
}

TEST_F(ConnectionJourney, AnOversizedHeadCountsAsALostConnection) {
  toHall();
  // The s suffix keeps the zero bytes; as a plain C string the literal would end after its first
  // byte.
  server().pushBytes("\x01\x00\x00\x01"s);
  awaitReconnect();
}

TEST_F(ConnectionJourney, ABadMessageLosesOnlyItself) {
  toHall();
  context().messages.regEvent<notify_check_time>(this, "throws", [] { fail("a broken handler"); });
  const std::string money = buildMessage(notify_money_update{.money = 4242});
  // The good money message comes last, so its amount arrives only if the line outlived the bodies
  // before it. Of the six, that one and the unknown id raise no fault, which leaves four.
  for (const std::string& body :
       {""s, "\x1d"s, "\xff\xff"s, money.substr(0, 4), buildMessage(notify_check_time{}), money}) {
    server().pushBytes(serverPacket(body));
  }
  settle();
  EXPECT_EQ(context().user.getMoney(), 4242);
  EXPECT_EQ(takeFaults().size(), 4u) << "an unknown id is no error";
  EXPECT_TRUE(isConnected());
}

TEST_F(ConnectionJourney, TheLastWordsOfAServerThatHangsUpAreHeard) {
  toHall();
  server().push(notify_sys_msg{.code = 101});
  // Polls before the drop so that the message is sent while the connection still exists. No
  // connection after 3 seconds shows that the client took the message as final and did not
  // reconnect.
  server().poll();
  server().dropConnections();
  step(3);
  EXPECT_EQ(server().connectionCount(), 0u);
  EXPECT_EQ(confirmTip(), "重复登录");
  EXPECT_TRUE(app().hasExited());
}

}  // namespace
}  // namespace pemo
