/*
 * Plays a Christmas catch game against the sandbox server and checks that one player's hit counts
 * once, whatever the connection does around it. A game begins with startGame, which returns once
 * items are falling; a tap on a cell may then send a hit, which hitsSent counts on the server's
 * side. The tests vary the moment at which the line fails: before the hit, after it, or while the
 * reward is due. Where the player stays to see the result, expectReward closes the journey.
 */
#include "protocol/records/christmas.h"

#include "protocol/records/login.h"
#include "sandbox/features/christmas.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

constexpr double kCountdown = 10;

/// The Christmas and New-Year pages, and catch games played through to their reward.
class ChristmasJourney : public WorldTest {
 protected:
  void SetUp() override {
    event().openAll();
    toHall();
  }

  sandbox::ChristmasYear& event() { return sandbox.feature<sandbox::ChristmasYear>(); }
  std::size_t hitsSent() { return server().received<req_christmas_hit>().size(); }

  /// Announces a game and waits until its items have begun to fall.
  void startGame() {
    // The ASSERT below returns only from this helper, so a test goes on even if no item has
    // fallen.
    event().startCatchGame();
    untilVisible("layer_christmasYearGet2");
    EXPECT_EQ(text("countDown"), "10");
    // Steps 12 seconds: the 10 of the countdown and 2 more for the first items to appear.
    step(kCountdown + 2);
    ASSERT_TRUE(isVisible("cell_1"));
  }

  void expectReward() {
    until([this] { return isVisible("layer_christmasYearResult2"); },
          sandbox::ChristmasYear::kRewardAfter, "the reward");
    step(1);
    const auto& reward = context().user.getUserData().christmasReward;
    EXPECT_EQ(text("moneyTxt"), std::to_string(reward.get_money));
    // The empty row and the repeated one are gone; the rest, and the player, are ranked.
    EXPECT_TRUE(isVisible("rank_29"));
    EXPECT_FALSE(driver().find("rank_30"));
    EXPECT_TRUE(isVisible("rank_1/win1"));
    EXPECT_EQ(text("rank_4/Text_ranking"), "4");
    // The ID shows its first digit and its last two, as in ID:1***23.
    EXPECT_THAT(text("rank_5/Text_cell_id"), testing::MatchesRegex("ID:[0-9]\\*\\*\\*[0-9]{2}"));
    tap("Button_return");
    EXPECT_FALSE(isVisible("layer_christmasYearResult2"));
  }
};

TEST_F(ChristmasJourney, ThePagesShowTheDatesAndTheRules) {
  tap("Button_christmasYear");
  EXPECT_THAT(text("dateTxt"),
              testing::MatchesRegex("活动时间:[0-9]+年[0-9]+月[0-9]+日[0-9]{2}:[0-9]{2}分至.*分"));
  tap("getBtn");
  EXPECT_TRUE(isVisible("layer_christmasYearRule2"));
  tap("layer_christmasYearRule2/closeBtn");
  tap("closeBtn");
  EXPECT_FALSE(isVisible("layer_christmasYearMain2"));
}

TEST_F(ChristmasJourney, AHitIsPaidToAPlayerWhoHasGoneBeforeTheReward) {
  const std::int64_t before = account().role.money;
  startGame();
  tap("cell_1");
  ASSERT_EQ(hitsSent(), 1u);
  // The reward falls due while the app is in the background, so the payment can be seen only on
  // the server's account until the reconnect brings the client's money level with it.
  driver().host("applicationDidEnterBackground");
  step(sandbox::ChristmasYear::kRewardAfter);
  EXPECT_GT(account().role.money, before);
  driver().host("applicationWillEnterForeground");
  until([this] { return context().net.isConnected(); }, 10, "the reconnect");
  settle();
  EXPECT_EQ(context().user.getMoney(), account().role.money);
}

TEST_F(ChristmasJourney, ManyTapsSendOneHitAndTheGameEndsByItselfBeforeItsReward) {
  startGame();
  // The taps are 1.6 seconds apart, so they are separate presses on a game still running, and the
  // server must still receive a single hit.
  for (const auto cell : {"cell_1", "cell_1", "cell_1"}) {
    tap(cell);
    step(1.6);
  }
  EXPECT_EQ(hitsSent(), 1u);
  until([this] { return !isVisible("layer_christmasYearGet2"); }, 62, "the game's end");
  expectReward();
}

TEST_F(ChristmasJourney, AHitMadeWithoutAConnectionGoesOutAfterTheReconnect) {
  startGame();
  context().net.close();
  tap("cell_1");
  EXPECT_EQ(hitsSent(), 0u);
  until([this] { return hitsSent() == 1; }, 30, "the hit");
  EXPECT_EQ(event().hitters().size(), 1u);
  expectReward();
}

TEST_F(ChristmasJourney, AHitThatWentOutIsNotSentAgainWhenItsReplyIsLost) {
  startGame();
  server().faults.muted = true;  // The hit counts; its reply is lost.
  tap("cell_1");
  server().faults.muted = false;
  server().dropConnections();
  // The login that led to the hall is also in the list, so the wait looks at the type of the
  // latest one.
  until(
      [this] {
        return server().received<req_role_login_with_ip>().back().type == connect_type::re_connect;
      },
      30, "the reconnect");
  step(2);
  // Another cell is tapped, which shows that the one hit holds for the whole game and not per
  // cell.
  tap("cell_2");
  EXPECT_EQ(hitsSent(), 1u);
  expectReward();
}

TEST_F(ChristmasJourney, AGuestOnlyHearsThatHeIsNoPlayerYet) {
  // An empty mobile number in the client's session is what makes the player a guest here.
  context().user.getUserData().roleInfo.mobile.clear();
  startGame();
  tap("cell_1");
  EXPECT_EQ(toast(), "您还不是正式用户!");
  EXPECT_EQ(hitsSent(), 0u);
  tap("closeBtn");
  EXPECT_FALSE(isVisible("layer_christmasYearGet2"));
}

}  // namespace
}  // namespace pemo
