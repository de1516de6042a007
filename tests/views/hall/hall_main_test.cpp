/*
 * Exercises the hall's main screen: player details, red dots, the activity row, the pop-ups after
 * login and the signed chat link. Tests that need a special account or configuration change the
 * sandbox's records before signing in, because the hall reads them on the way in. Later changes
 * arrive as pushes followed by a settle, and the results are read from the widgets, the phone's
 * calls and the server's record of requests.
 */
#include "base/crypto.h"
#include "base/log.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "games/game_mgr.h"
#include "protocol/records/blind_box.h"
#include "protocol/records/fortune_tree.h"
#include "protocol/records/prize_wheel.h"
#include "protocol/records/red_packet.h"
#include "sandbox/features/hall.h"
#include "services/events/msg_event.h"
#include "services/session/common_red_point.h"
#include "tests/support/rooms.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class HallMain : public WorldTest {
 protected:
  // This is the account's own record on the server side. A change made after login stays unknown
  // to the client until the role is pushed.
  notify_roleinfo_msg& role() { return sandbox.accounts.ready().role; }
  nodify_get_config& config() { return sandbox.feature<sandbox::Hall>().config; }
  float x(std::string_view path) { return driver().find(path)->getWorldPos().x; }
  std::string topLayer() { return context().ui.getCurLayer()->layerName(); }
  template <Record R>
  void push(const R& record) {
    server().push(record);
    settle();
  }
};

TEST_F(HallMain, ShowsThePlayerAndFollowsPushes) {
  toHall();
  const std::string id = std::to_string(role().id);
  EXPECT_EQ(text("Text_nick"), "快乐玩家");
  EXPECT_EQ(text("Text_ID"), "ID:" + id);
  EXPECT_THAT(driver().audio().record().music, HasSubstr("bg_hall"));
  tap("btn_copy");
  EXPECT_EQ(toast(), "ID：" + id + " 复制成功");
  EXPECT_THAT(phone.calls, Contains("copy " + id));

  push(notify_money_update{.money = 2'000'000'000});
  EXPECT_EQ(text("Text_coin"), "2000000000");
  role().head_photo = "../2003";
  push(role());
  // The money update went to the client alone, so the pushed role brings back the account's own
  // 8652300.
  EXPECT_EQ(text("Text_coin"), "8652300");
  // A picture name with a path in it is not followed; head_1001 is shown instead.
  EXPECT_THAT(driver().find("Image_head")->as<Sprite>().picturePath(), HasSubstr("head_1001"));
}

TEST_F(HallMain, TheMailDotShowsForUnreadMailAndForCoinsLeftInOne) {
  sandbox.accounts.ready().saved.set(
      "mail", Json::parse(R"({"next": 1, "mails": [], "read": []})", "empty box"));
  toHall();
  EXPECT_FALSE(isVisible("btn_mail/red"));
  push(notify_new_email{{.email_id = "3"}});
  EXPECT_TRUE(isVisible("btn_mail/red"));
  // Written straight into the session, so the next push is what makes the hall look at it again.
  // The doubled "1" must not upset the answer.
  context().user.getUserData().email_readed = {"1", "1", "2", "3"};
  push(notify_day_task_state{});
  EXPECT_FALSE(isVisible("btn_mail/red"));
  // Mail 2 is already marked as read, so here the dot stands for the 500 coins left in it.
  push(notify_new_email{{.email_id = "2", .attachments = {{.award_value = 500}}}});
  EXPECT_TRUE(isVisible("btn_mail/red"));
}

TEST_F(HallMain, TheReliefRulesCountBothPurses) {
  // The sum of both purses counts: 600 + 399 = 999 still gets relief under hasTask, 600 + 4399 =
  // 4999 does not.
  SessionRecord session{.roleInfo = {.money = 600, .bank_money = 399}};
  const task_msg done[] = {{.task_id = 2, .cur_times = 9}, {.task_id = 1, .cur_times = 9}};
  EXPECT_TRUE(CommonRedPoint::hasTask(session, sandbox.tables, done));
  session.roleInfo.bank_money = 4399;
  EXPECT_FALSE(CommonRedPoint::hasTask(session, sandbox.tables, done));
  // This rule still accepts 4999 with a count of 2, but refuses a count of 3, and one more coin
  // makes 5000 and ends it.
  EXPECT_TRUE(CommonRedPoint::newHasTask(session, 2));
  EXPECT_FALSE(CommonRedPoint::newHasTask(session, 3));
  ++session.roleInfo.money;
  EXPECT_FALSE(CommonRedPoint::newHasTask(session, 2));
}

TEST_F(HallMain, AnAgentKeepsThreeCentredButtonsAndAtLevelFourNoBank) {
  role().agent_level = 4;
  toHall();
  for (const char* name : {"btn_shop", "btn_customer", "btn_rank", "btn_bet_rebate"}) {
    EXPECT_FALSE(isVisible(name)) << name;
  }
  // The buttons stand 175 apart around the middle of a 1334 wide screen, which puts these two at
  // 492 and 842.
  EXPECT_NEAR(x("btn_mail"), 667 - 175, 0.1);
  EXPECT_NEAR(x("btn_set"), 667 + 175, 0.1);
  tap("btn_bank");
  EXPECT_EQ(confirmTip(), "无法使用该功能");

  // Still an agent of level 4, but the guest's hint now comes before the agent's refusal.
  role().mobile.clear();
  push(role());
  tap("btn_bank");
  EXPECT_EQ(topLayer(), "layer_guest_tips");
}

TEST_F(HallMain, ATimedActivityTakesThePlaceOfTheSignIn) {
  toHall();
  // Places count from the right edge, each 145 wide, with the button's middle 70 from its left
  // side. The third place is at 1334 - 435 + 70 = 969.
  EXPECT_NEAR(x("Button_sign"), 1334 - 3 * 145 + 70, 0.1);
  push(notify_dragon_fortune_info{.is_open = 2});
  push(notify_manghe_info{.is_open = 0, .has_reward = 1});
  EXPECT_TRUE(isVisible("Button_sign"));

  push(notify_zhuanpan_info2{.is_open = 2});
  EXPECT_FALSE(isVisible("Button_sign"));
  // With the sign-in gone, btn_lh moves into the third place.
  EXPECT_NEAR(x("btn_lh"), 1334 - 3 * 145 + 70, 0.1);
  EXPECT_NEAR(x("Button_zhuanpan"), 1334 - 5 * 145 + 70, 0.1);

  push(notify_christmas_info{.start_time = sandbox.date(9), .end_time = sandbox.date(-9)});
  EXPECT_TRUE(isVisible("Button_christmasYear"));
  // A start with year and month at INT_MAX must hide the button that was showing a moment ago,
  // rather than upset the date comparison.
  push(notify_christmas_info{.start_time = {.year = INT_MAX, .month = INT_MAX}});
  EXPECT_FALSE(isVisible("Button_christmasYear"));

  // The claim answer has to be ready before the push that opens the activity, as the dot must
  // appear within a second of it.
  server().replace<req_dragon_fortune_claim_info>(notify_dragon_fortune_claim_info{.gift_type = 1});
  push(notify_dragon_fortune_info{.is_open = 1});
  untilVisible("treedot", 1);
}

TEST_F(HallMain, AFullActivityRowKeepsItsSizeAndSpacingAndScrollsBesideTheCoins) {
  sandbox.feature<sandbox::Hall>().openEveryActivity();
  toHall();
  const Node& queen = *driver().find("btn_queen");
  EXPECT_NEAR(x("btn_huodong"), 1334 - 145 + 70, 0.1);
  // The tenth place is at 1334 - 1450 + 70 = -46, left of the screen, so this button is reached
  // only by scrolling.
  EXPECT_NEAR(x("btn_queen"), 1334 - 10 * 145 + 70, 0.1);
  // Both ends are taken to world coordinates, so a shrunken parent would show up in the width as
  // well.
  EXPECT_NEAR(queen.toWorld({queen.size().width, 0}).x - queen.toWorld({0, 0}).x, 128, 0.1);
  EXPECT_TRUE(driver().find("activity_row")->as<ScrollView>().scrollBarThumb());
  // Beyond the row's left end, under the coins, a tap does not reach it.
  driver().tapAt(queen.toWorld(queen.getMidPos()));
  settle();
  EXPECT_FALSE(isOpen("layer_activity_queen"));

  driver().drag("activity_row", {800, 0});
  settle();
  EXPECT_GT(x("btn_queen"), x("Button_jia") + 60);
  tap("btn_queen");
  EXPECT_TRUE(isOpen("layer_activity_queen"));
}

TEST(ActivityRow, EveryButtonsPictureBobsInsideTheScreenAndClearAboveItsScrollBar) {
  // On the screen's pixels: a little room under the top edge, and a clear gap above the bar.
  constexpr float kTopMargin = 2;
  constexpr float kGapAboveBar = 4;
  // The caption is drawn into each picture, 23 high in 112.
  constexpr float kCaptionShare = 23.0f / 112;
  constexpr float kSmallestCaption = 12;
  for (const Size frame : {Size{1334, 750}, Size{1024, 768}, Size{2340, 1080}}) {
    SCOPED_TRACE(frame.width);
    World world({.frame = frame});
    world.sandbox.feature<sandbox::Hall>().openEveryActivity();
    world.toHall();
    const Viewport& viewport = world.app().stage.viewport();
    // The size of one screen pixel in world units; the limits above are in pixels and are
    // converted with it.
    const float pixel = 1 / viewport.pixelsPerUnit();
    const auto& row = world.driver().find("activity_row")->as<ScrollView>();
    const std::optional<Rect> thumb = row.scrollBarThumb();
    ASSERT_TRUE(thumb);
    const float barTop = row.toWorld({0, thumb->top()}).y;
    std::vector<const Sprite*> pictures;
    // A node counts as shown only if it and every parent below the row are visible. The walk ends
    // at the row, so it may be used only for nodes inside it.
    const auto shown = [&row](const Node& node) {
      for (const Node* up = &node; up != &row; up = up->parent()) {
        if (!up->isVisible()) return false;
      }
      return true;
    };
    row.content().visitAll([&](Node& node) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      if (sprite && !sprite->picturePath().empty() && shown(node)) pictures.push_back(sprite);
      return false;
    });
    // Without this guard an empty list would let the measurements below pass without measuring
    // anything.
    ASSERT_GE(pictures.size(), 8u);
    for (const Sprite* picture : pictures) {
      const float height = picture->toWorld().bounds(picture->localBox()).height;
      // The caption is 23/112 of the picture, so 12 pixels of caption need a picture about 58.4
      // pixels high.
      EXPECT_GE(height * kCaptionShare / pixel, kSmallestCaption) << picture->picturePath();
    }
    float lowest = std::numeric_limits<float>::max();
    // lowest() is the most negative float; min() would be the smallest positive one and a wrong
    // start for a maximum.
    float highest = std::numeric_limits<float>::lowest();
    // The icons bob for 2.8 s.
    for (int frameNo = 0; frameNo < 3 * 60; ++frameNo) {
      for (const Sprite* picture : pictures) {
        const Rect box = picture->toWorld().bounds(picture->localBox());
        lowest = std::min(lowest, box.y);
        highest = std::max(highest, box.top());
      }
      world.driver().frame();
    }
    EXPECT_GE(lowest - barTop, kGapAboveBar * pixel);
    EXPECT_GE(viewport.frameBox().top() - highest, kTopMargin * pixel);
    EXPECT_THAT(world.faults(), testing::IsEmpty());
  }
}

TEST_F(HallMain, ANewCardStillLeadsToTheSignIn) {
  // The flag is set just before the configuration is sent, so it is already there when the client
  // handles the reply.
  server().replace<req_get_config>([this](sandbox::Connection& client, const auto&) {
    context().user.getUserData().isGetNewCard = true;
    client.send(config());
  });
  signIn();
  untilVisible("layer_backpack_get");
  step(1);
  EXPECT_FALSE(context().user.getUserData().isGetNewCard);
  tap("layer_backpack_get/btn_close");
  step(1);
  tap("layer_activity_queen/btn_close");
  untilVisible("layer_daySignIn");
}

TEST_F(HallMain, AGuestIsGreetedByOnePopUpAfterAnotherOncePerLogin) {
  role().mobile.clear();
  config().omm_state = 1;
  config().omm_content = "今晚维护";
  signIn();
  settle();
  EXPECT_EQ(server().received<set_channel>().size(), 1u);
  // The notice has to wait until the registration offer is closed.
  EXPECT_FALSE(isVisible("Text_notice"));
  tap("layer_reg_giveAwayCoins/Button_close");
  settle();
  EXPECT_EQ(text("Text_notice"), "今晚维护");
  tap("layer_message_tips_hall/Button_1");
  settle();
  EXPECT_EQ(topLayer(), "layer_daySignIn");
  context().ui.closeLayer(uiac::none);
  EXPECT_EQ(topLayer(), "layer_hall_main");

  enterRoom(*this, 541);
  context().games.closeGame();
  step(1);
  EXPECT_EQ(topLayer(), "layer_hall_main");
  // Coming back from a room must neither ask for the configuration again nor repeat the greetings.
  EXPECT_EQ(server().received<req_get_config>().size(), 1u);

  EXPECT_TRUE(isVisible("btn_regist"));
  context().events.sendEvent(event::guest_account_upgrade_success{});
  EXPECT_FALSE(isVisible("btn_regist"));
}

TEST_F(HallMain, ABannedClientEndsWithoutReportingItsChannel) {
  config() = {.code = common_result{4444}, .message = "版本已停用"};
  signIn();
  EXPECT_EQ(confirmTip(), "版本已停用");
  EXPECT_TRUE(app().hasExited());
  // The refusal has to stop the login before the channel is reported.
  EXPECT_TRUE(server().received<set_channel>().empty());
}

TEST_F(HallMain, AsksForARedPacketAfterAReconnect) {
  toHall();
  server().dropConnections();
  until([&] { return server().received<req_whether_can_open_red_packet>().size() == 1; });
}

TEST_F(HallMain, TheChatLinkIsSignedAndEncodedAndNeverLogged) {
  toHall();
  driver().find("bet_random_chat")->show();
  // An empty rank list leaves no agent to talk to, so the tap ends in a toast.
  server().replace<req_rank_list>(notify_rank_list{});
  tap("bet_random_chat");
  EXPECT_NE(toast(), "");

  server().replace<req_rank_list>(notify_rank_list{.rich_list = {{.role_id = 77}}});
  context().settings.AGENT_IP = "http://agents.test/";
  SessionRecord& session = context().user.getUserData();
  // The ampersand shows the difference: the key is hashed over the raw token, while the address
  // carries it as a%26b.
  session.token = "a&b";
  tap("bet_random_chat");
  const auto link = [&](std::int64_t time) {
    const std::string key =
        md5Hex(fmt::format("77{}a&b{}{}", context().settings.chatLinkSalt, session.user_id, time));
    return fmt::format(
        "openWebView http://agents.test/admin/index/login2?user_id={}&token=a%26b&agentid=77"
        "&stime={}&key={} 2 chat",
        session.user_id, time, key);
  };
  // The clock may move on a second between signing and checking, so the second before is accepted
  // too.
  EXPECT_THAT(phone.calls.back(), testing::AnyOf(link(clock.now()), link(clock.now() - 1)));

  phone.answers.failing = true;
  tap("bet_random_chat");
  context().settings.AGENT_IP = "ftp://agents.test/";
  tap("bet_random_chat");
  EXPECT_THAT(context().log.history(), Contains(HasSubstr("openWebView failed")));
  // Both the raw and the encoded token start with "a", so this catches either form in the log.
  EXPECT_THAT(context().log.history(), Not(Contains(HasSubstr("token=a"))));

  // With the two addresses equal, the button leads to customer service. The phone is still
  // failing, but it records the call all the same.
  context().settings.AGENT_IP = context().settings.CUSTOMER_SERVICE_URL;
  tap("bet_random_chat");
  EXPECT_THAT(phone.calls.back(), testing::EndsWith(" 1 customer_service"));
}

}  // namespace
}  // namespace pemo
