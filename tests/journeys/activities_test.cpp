/*
 * Walks a player through the hall's activities, such as the wheel, relief, the blind box, the red
 * packet and VIP sharing, and checks pages, messages and coins against the sandbox server. What an
 * activity needs is set on the server before the player arrives, because the client learns it on
 * the way to the hall. The last two tests are tables of pages whose line fails at the moment of a
 * tap. One proves that a page asks again for what it lacks, the other that a change is shown but
 * never sent twice.
 */
#include "sandbox/features/activities.h"

#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/scroll_view.h"
#include "protocol/records/bag.h"
#include "protocol/records/blind_box.h"
#include "protocol/records/crowd_funding.h"
#include "protocol/records/fortune_tree.h"
#include "protocol/records/mail.h"
#include "protocol/records/prize_wheel.h"
#include "protocol/records/rebate.h"
#include "protocol/records/red_packet.h"
#include "protocol/records/share_lottery.h"
#include "protocol/records/task.h"
#include "protocol/records/vip.h"
#include "protocol/records/welfare.h"
#include "sandbox/features/bag.h"
#include "sandbox/features/bet_rebate.h"
#include "sandbox/features/fortune_tree.h"
#include "sandbox/features/hall.h"
#include "sandbox/features/lottery.h"
#include "sandbox/features/welfare.h"
#include "sandbox/vip_time.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/winner_ticker.h"
#include "views/activity/wheel/wheel_spin.h"

namespace pemo {
namespace {

using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Ne;
using testing::Not;
using testing::SizeIs;

// A plain function for each request type, so that the tables below can keep its address.
template <class Request>
std::size_t countOf(sandbox::Server& server) {
  return server.received<Request>().size();
}

/// The hall with every activity running.
class ActivitiesJourney : public WorldTest {
 protected:
  // Runs before any login, so the hall finds the activities open on its first visit.
  void SetUp() override { sandbox.feature<sandbox::Activities>().openAll(); }

  std::int64_t coins() { return context().user.getMoney(); }
  /// Closes what the activities opened over the hall as the player arrived.
  void toQuietHall() {
    toHall();
    step(1);
    // Closes from the top down, which relies on the hall's own layer being at the bottom. The
    // second of waiting before it lets late layers come up first.
    while (context().ui.getCurLayer()->layerName() != "layer_hall_main")
      context().ui.closeLayer(uiac::none);
    settle();
  }
};

TEST_F(ActivitiesJourney, EveryPageOpensFromTheHallAndTheHub) {
  toQuietHall();
  const std::vector<std::pair<std::string, std::string>> fromHall{
      {"btn_huodong", "layer_activity_main"},
      {"Button_zhuanpan", "layer_turntable"},
      {"Button_surpBlindBox", "layer_SurpBlindBoxMain"},
      {"Button_relieve", "layer_relieve"}};
  for (const auto& [button, page] : fromHall) {
    tap(button);
    step(1);
    EXPECT_TRUE(isOpen(page)) << button;
    // A page may have brought up another one over itself, so all layers above the hall are closed
    // and not just one.
    while (context().ui.getCurLayer()->layerName() != "layer_hall_main")
      context().ui.closeLayer(uiac::none);
    settle();
  }

  tap("btn_huodong");
  const std::vector<std::tuple<std::string, std::string, std::string>> fromHub{
      {"switch_1", "btn_zunxiang", "layer_activity_viptequan"},
      {"switch_5", "btn_qd", "layer_daySignIn"},
      {"switch_6", "btn_jiujijin", "layer_relieve"},
      {"switch_6", "btn_alms", "layer_relieve"}};
  for (const auto& [tab, button, page] : fromHub) {
    tap(tab);
    tap(button);
    step(1);
    EXPECT_TRUE(isOpen(page)) << button;
    // Here a single layer is closed, because the hub underneath has to stay open for the next tab.
    // The check at the end holds it to that.
    context().ui.closeLayer(uiac::none);
    settle();
  }
  EXPECT_TRUE(isOpen("layer_activity_main"));
}

TEST_F(ActivitiesJourney, TheWheelPaysItsPrizeAndThenAsksForFriends) {
  toQuietHall();
  const std::int64_t before = coins();
  tap("Button_zhuanpan");
  tap("btn_turn");
  // The turn has to come to rest before the coins and the message are there.
  step(6.5);
  EXPECT_GT(coins(), before);
  // Finds the segment from what was really paid: the first whose prize equals the gain. Its text
  // must then be the one in the message.
  int item = 1;
  while (item < wheel::kSegments && sandbox::Activities::wheelPrize(item) != coins() - before)
    ++item;
  EXPECT_EQ(toast(), fmt::format("恭喜您获得{}金币！", *wheel::prizeText(item)));
  // Every player hears of the win.
  EXPECT_THAT(text("ScrollView_1/Text_2"), testing::HasSubstr("在转盘中获得"));

  // The free spin is gone, so the second press leads to the page where friends are invited.
  step(2);
  tap("btn_turn");
  EXPECT_EQ(text("Text_cont"), "免费抽奖次数已用完，成功邀请好友注册抽奖次数即可+1，每日限2次哦！");
  tap("Button_sure");
  EXPECT_TRUE(isOpen("layer_activity_viptequan"));
}

TEST_F(ActivitiesJourney, FriendsWhomALinkBringsEarnSpinsAndVipWeeksUpToTheDaysLimit) {
  sandbox::Account& inviter = sandbox.accounts.ready();
  // Taken before any friend arrives, as the weeks are added to the end of the time already
  // running.
  const std::int64_t vipUntil = sandbox::VipTime::until(inviter);
  // Waits for the new account's login to reach the hall and logs out again, so the next friend
  // starts from the login scene.
  const auto reachHall = [this] {
    until([this] { return context().ui.getCurScene().name() == SceneHall; }, 20, "the hall");
    context().app.logoutToLoginScene();
    settle();
  };
  // A guest whom the link brought, then two who register with the inviter's id.
  toLogin();
  // The link leaves the inviter's id on the clipboard, from where the new guest's client takes it.
  // It is cleared afterwards so that the next two are credited through the field they fill in.
  phone.answers.clipboard = fmt::format("param_id:{}", inviter.role.id);
  tap("layer_login_main/Button_1");
  reachHall();
  phone.answers.clipboard.clear();
  for (const char* name : {"friend01", "friend02"}) {
    open("LayerRegister");
    fill("layer_register/Image_5/edit", name);
    fill("layer_register/Image_5_0/edit", "secret99");
    fill("layer_register/Image_inviter/edit", std::to_string(inviter.role.id));
    tap("layer_register/Button_1_0");
    reachHall();
  }
  // Three friends bring three weeks, as the VIP time has no daily limit here. The spins have one:
  // the third friend's is refused, which shows in the log.
  EXPECT_EQ(sandbox::VipTime::until(inviter), vipUntil + 3 * 7 * 24 * 3600);
  EXPECT_TRUE(std::ranges::any_of(sandbox.log.history(), [](const std::string& line) {
    return line.find("the day's earned spins are at their limit") != std::string::npos;
  }));

  toQuietHall();
  tap("Button_zhuanpan");
  // One free spin and the two that a day lets friends earn make three. The fourth press is turned
  // down until the next day.
  for (int spin = 0; spin < 3; ++spin) {
    tap("btn_turn");
    step(6.5);
    EXPECT_THAT(toast(), testing::StartsWith("恭喜您获得")) << spin;
    step(2);
  }
  tap("btn_turn");
  EXPECT_EQ(confirmTip(), "今日抽奖次数已使用完毕，次日恢复抽奖次数！");
  tap("close_btn");
  open("LayerActivityViptequan");
  EXPECT_EQ(text("friend_num"), "6");
  tap("selectBtn3");
  EXPECT_THAT(driver().tree().dump(),
              testing::HasSubstr(sandbox.accounts.byName("friend02")->role.nickname));
}

TEST_F(ActivitiesJourney, APoorPlayerDrawsReliefUntilBackAboveTheFloor) {
  // Each draw pays 5000, so 1000 becomes 6000 and then 11000. The floor lies between these two: a
  // draw is still granted at 6000 and refused at 11000.
  sandbox.accounts.ready().role.money = 1'000;
  toQuietHall();
  tap("Button_relieve");
  untilVisible("getBtn");
  for (const std::int64_t expected : {6'000, 11'000}) {
    tap("getBtn");
    EXPECT_EQ(toast(), "恭喜您获得5000金币！");
    EXPECT_EQ(coins(), expected);
    step(2);
  }
  tap("getBtn");
  EXPECT_EQ(toast(), "不符合最小金币领取限制");
}

TEST_F(ActivitiesJourney, TheBlindBoxIsClaimedOnceIntoTheMail) {
  toQuietHall();
  tap("Button_surpBlindBox");
  step(1);
  // The hall brings up the box that waits.
  ASSERT_TRUE(isOpen("layer_SurpBlindBoxAct"));
  tap("Button_get");
  step(3);
  ASSERT_TRUE(isOpen("layer_SurpBlindBoxRusult"));
  // The prize goes into a mail and not straight to the balance, so the sum on the page is compared
  // with the mail's attachment.
  const auto& mails = context().user.getUserData().emails;
  const auto prize = std::ranges::find(mails, "盲盒奖励", &email::title);
  ASSERT_NE(prize, mails.end());
  EXPECT_EQ(fmt::format("{}金币", prize->attachments.at(0).award_value), text("Text_money"));
  tap("ljyq");
  EXPECT_EQ(toast(), "已保存到手机相册,请前往微信分享。");
  EXPECT_THAT(phone.calls, testing::Contains(testing::EndsWith("blindBox.png")));
  step(2);
  tap("ljlq");

  // The client lets the player ask again. It is the server that refuses, hence two requests and
  // one prize.
  tap("Button_surpBlindBox");
  step(1);
  tap("Button_ljlq");
  tap("Button_get");
  EXPECT_EQ(toast(), "没有可领的奖励");
  EXPECT_THAT(server().received<req_manghe_getreward>(), SizeIs(2));
}

TEST_F(ActivitiesJourney, AgentsAreRefusedTheActivitiesRewards) {
  // Set before login. The pages still open for an agent, and the refusal comes only when a reward
  // is asked for.
  sandbox.accounts.ready().role.agent_level = 1;
  toHall();
  open("layer_SurpBlindBoxAct");
  tap("Button_get");
  EXPECT_EQ(toast(), "代理不能参加该活动");
  step(2);
  open("LayerTurntable");
  tap("btn_turn");
  EXPECT_EQ(confirmTip(), "代理不能参与抽奖!");
  context().ui.closeLayer(uiac::none);
  open("LayerRelieve");
  tap("getBtn");
  EXPECT_EQ(toast(), "代理不能领取救济金");
}

TEST_F(ActivitiesJourney, TheTopUpPacketComesAfterLoginAndIsCollectedOnce) {
  // Granted before login, because the packet comes up by itself once the player has arrived.
  sandbox::Welfare::grantPacket(sandbox.accounts.ready());
  toHall();
  untilVisible("layer_activity_fllm_main");
  settle();
  const std::int64_t before = coins();
  tap("redPacket1/packet_touch");
  step(1.5);
  // The second press comes before the reward is through and must not send another request.
  tap("CollectButton_2");
  tap("CollectButton_2");
  step(3);
  EXPECT_THAT(server().received<req_fllm_reward>(), SizeIs(1));
  EXPECT_EQ(coins(), before + sandbox::Welfare::kTopUpPacket);
  EXPECT_TRUE(isOpen("layer_activity_fllm_rusult"));

  // A new start of the client meets the same server, which must not offer the collected packet
  // again.
  launch();
  toHall();
  step(5);
  EXPECT_FALSE(isOpen("layer_activity_fllm_main"));
}

TEST_F(ActivitiesJourney, TheHubsVipPageSharesAPosterThroughThePhone) {
  toQuietHall();
  tap("btn_huodong");
  tap("btn_vipDetails");
  tap("selectBtn2");
  tap("Button_wx");
  EXPECT_EQ(toast(), "已保存到手机相册,请前往微信分享。");
  // Only the end of the phone's call is compared, since the folder in front of the file name is of
  // no interest.
  EXPECT_THAT(phone.calls, testing::Contains(testing::EndsWith("test.png")));
  tap("btn_get");
  EXPECT_EQ(toast(), "恭喜您获得2000金币！");
}

// Opens each page just as the line fails, makes sure that it is empty, and expects it to fill by
// itself after the reconnect.
TEST_F(ActivitiesJourney, APageThatTheLineLeftEmptyFillsOnceTheLineIsBack) {
  struct Case {
    std::vector<const char*> taps;  ///< The last one opens what asks, as the line goes.
    std::function<std::string()> shown;
    testing::Matcher<std::string> filled;
    std::size_t (*asked)(sandbox::Server&);
  };
  const auto textOf = [this](std::string_view path) { return [this, path] { return text(path); }; };
  const Case cases[] = {
      {{"Button_surpBlindBox"},
       textOf("layer_SurpBlindBoxMain/dateTxt"),
       HasSubstr("至"),
       &countOf<req_manghe_info>},
      {{"Button_zhuanpan"},
       textOf("layer_turntable/dateTxt"),
       HasSubstr("至"),
       &countOf<req_zhuanpan_info>},
      {{"Button_award"},
       textOf("layer_yearAwardMain/txt_total"),
       Eq(std::to_string(sandbox.feature<sandbox::Lottery>().current().total)),
       &countOf<req_crowd_funding_info>},
      {{"btn_bet_rebate"}, textOf("layer_bet_rebate/score2"), Eq("1545"), &countOf<req_bet_rebate>},
      {{"btn_huodong"},
       textOf("layer_activity_main/vip_time"),
       HasSubstr("-"),
       &countOf<req_invite_time_out2>},
      {{"btn_huodong", "switch_5", "btn_qd"},
       textOf("layer_daySignIn/Panel_2/day_1/Text_1"),
       Not(IsEmpty()),
       &countOf<req_sign_in_config>},
      // Pages with a reconnect of their own: the challenge card's, and the share lottery's room.
      {{"btn_queen"},
       textOf("layer_activity_queen/txt_note"),
       Eq("助力挑战每日1次,当前已完成！"),
       &countOf<req_queen_come_info>},
      {{"Button_snatch_treasure", "Button_history"},
       [this] {
         return std::to_string(driver().find("ListView_history")->as<ListView>().itemCount());
       },
       Ne("0"),
       &countOf<req_yiyuan_history>},
  };
  // The two sums add up to the 1545 that the rebate page has to show.
  sandbox::BetRebate::setYesterday(sandbox.accounts.ready(), {{4301, 1'200}, {1901, 345}});
  // Set up before the player arrives, as are the activities opened here, since the pages are
  // reached by the buttons that the hall shows.
  sandbox.feature<sandbox::Bag>().script.invited = 2;
  sandbox.feature<sandbox::Hall>().openEveryActivity();
  toQuietHall();
  bool leaves = false;
  for (const Case& c : cases) {
    // Alternates from page to page between two failures: the request leaves and its reply is lost,
    // or the line drops before it can leave. The first case loses the reply.
    leaves = !leaves;
    SCOPED_TRACE(fmt::format("{}, leaves {}", c.taps.back(), leaves));
    for (std::size_t i = 0; i + 1 < c.taps.size(); ++i) tap(c.taps[i]);
    // Forgets the requests of the taps that led here, so that the count covers the last tap and
    // what follows it.
    server().forgetReceived();
    leaves ? tapLosingTheReply(c.taps.back()) : tapAsTheLineDrops(c.taps.back());
    // Without this check, a page that was filled in spite of the failure would pass for one that
    // recovered.
    EXPECT_THAT(c.shown(), Not(c.filled));
    reconnect();
    step(1);
    EXPECT_THAT(c.shown(), c.filled);
    // Asked again once, by the page alone, whatever else its own reconnect does.
    EXPECT_EQ(c.asked(server()), leaves ? 2u : 1u);
    while (context().ui.getCurLayer()->layerName() != "layer_hall_main")
      context().ui.closeLayer(uiac::none);
    settle();
  }
}

// Presses a button whose change the server carries out while the reply is lost. After the
// reconnect the page must show the server's state, found by asking and not by repeating the
// change.
TEST_F(ActivitiesJourney, AChangeWhoseReplyTheLineTookShowsAsTheServerDidIt) {
  struct Case {
    std::function<void()> open, press;
    std::size_t (*sent)(sandbox::Server&);  ///< The change's requests.
    std::function<std::string()> shown;
    std::string served;
  };
  const auto tapOf = [this](const char* path) { return [this, path] { tap(path); }; };
  const auto tapsOf = [this](std::vector<const char*> paths) {
    return [this, paths] {
      for (const char* path : paths) tap(path);
      step(1);
    };
  };
  // Counts the rows whose reward can still be fetched, so a drawn task must have left the list's
  // ready ones.
  const auto readyTasks = [this] {
    std::size_t ready = 0;
    for (const Node* row : driver().find("ListView_1")->as<ListView>().items())
      ready += row->findNode("Button_get").isVisible();
    return std::to_string(ready);
  };
  // Picks the row by its tag and not by its place, as the order of the rows may change when the
  // list is refreshed.
  const auto fertiliserRow = [this] {
    for (Node* row : driver().find("ListView_rank")->as<ListView>().items()) {
      if (row->tag() == 2) driver().tapAt(row->findNode("btn_task").getWorldPos());
    }
    settle();
  };
  const Case cases[] = {
      {tapsOf({"Button_relieve"}), tapOf("getBtn"), &countOf<req_help_money_draw>,
       [this] {
         // The page must have asked for its state once since the press, and its button must be
         // usable again instead of waiting for the lost reply.
         return fmt::format("usable {}, asked {}", driver().isEnabled("getBtn"),
                            countOf<req_help_money_info>(server()));
       },
       "usable true, asked 1"},
      {tapsOf({"btn_huodong", "switch_5"}), tapOf("ListView_1/Button_get"),
       &countOf<req_game_task_draw>, readyTasks, "1"},
      {tapsOf({"Button_zhuanpan"}), tapOf("btn_turn"), &countOf<req_zhuanpan_start>,
       [this] {
         // The newest winner, the player's own, whose push the line took as well.
         const Node* newest = nullptr;
         // The newest row is the highest one, so the rows are compared by height and not by their
         // order as children.
         for (const Node* row :
              driver().find("ScrollView_1")->as<ScrollView>().content().children())
           if (!newest || row->position().y > newest->position().y) newest = row;
         return newest->findNode<Label>("Text_2_0").text();
       },
       ""},  // The prize that the server paid.
      {tapsOf({"Button_surpBlindBox"}), tapOf("Button_get"), &countOf<req_manghe_getreward>,
       [this] {
         return fmt::format("offered {}, result {}", isOpen("layer_SurpBlindBoxAct"),
                            isOpen("layer_SurpBlindBoxRusult"));
       },
       "offered false, result true"},
      {tapsOf({"Button_fortunetree", "btn_fertilizer"}), fertiliserRow,
       &countOf<req_dragon_fortune_get_fertilizer>,
       [&] {
         fertiliserRow();  // The second friend's gift waits, as the server has it.
         return fmt::format("gift {}", isOpen("layer_fortunetree_alert"));
       },
       "gift true"},
  };
  // Both settings must be in place before the login in toQuietHall.
  sandbox.accounts.ready().role.money = 1'000;  // Poor enough for relief.
  sandbox.feature<sandbox::FortuneTree>().openAll();
  toQuietHall();
  for (const Case& c : cases) {
    c.open();
    SCOPED_TRACE(context().ui.getCurLayer()->layerName());
    server().forgetReceived();
    const std::int64_t coinsBefore = coins();
    loseTheReply(c.press);
    reconnect();
    step(1);
    // The wheel's prize is random, so its expected text is made from what the balance gained. The
    // coins were read before the press for this.
    const std::string served = !c.served.empty() ? c.served : winnings(coins() - coinsBefore);
    EXPECT_EQ(c.shown(), served);
    // Exactly one request: a second could pay a reward twice or use up another turn.
    EXPECT_EQ(c.sent(server()), 1u) << "the change is never sent again";
    while (context().ui.getCurLayer()->layerName() != "layer_hall_main")
      context().ui.closeLayer(uiac::none);
    settle();
  }
}

}  // namespace
}  // namespace pemo
