/*
 * Claims two kinds of money, a commission and a red packet, and checks that a second try pays
 * nothing. Both tests set the sandbox up before entering the hall and measure each payment as the
 * change in the client's coins.
 */
#include "sandbox/features/bet_rebate.h"
#include "sandbox/features/red_packets.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

class RebateJourney : public WorldTest {
 protected:
  std::int64_t coins() { return context().user.getMoney(); }
};

TEST_F(RebateJourney, YesterdaysCommissionIsClaimedOnce) {
  // The second numbers add up to 1200 + 0 + 345 = 1545, the sum that the page, the toast and the
  // coins must agree on.
  sandbox::BetRebate::setYesterday(sandbox.accounts.ready(),
                                   {{4301, 1'200}, {501, 0}, {1901, 345}});
  toHall();
  const std::int64_t start = coins();
  tap("btn_bet_rebate");
  step(0.6);
  tap("selectBtn2");
  EXPECT_EQ(text("score2"), "1545");
  tap("sureBtn");
  EXPECT_EQ(toast(), "恭喜您领取佣金1545金币!");
  EXPECT_EQ(coins(), start + 1'545);
  EXPECT_FALSE(driver().isEnabled("sureBtn"));

  tap("closeBtn");
  tap("btn_bet_rebate");
  step(0.6);
  EXPECT_FALSE(driver().isEnabled("sureBtn"));
  server().forgetReceived();
  // The button is disabled by now, so the request is sent past the screen to show that the server
  // refuses it too.
  context().net.sendSyn(req_rebate_getreward{});
  settle();
  EXPECT_EQ(toast(), "佣金领取失败：活动已结束或超过领取时间!");
  EXPECT_EQ(coins(), start + 1'545);
}

TEST_F(RebateJourney, ARedPacketWaitsAfterAReconnectOnly) {
  // A chance of 1 takes luck out of it, so the packet's absence on the first entry means that only
  // a reconnect brings it.
  sandbox.feature<sandbox::RedPackets>().script.chance = 1;
  toHall();
  EXPECT_FALSE(isVisible("layer_redpack"));
  const std::int64_t start = coins();
  server().dropConnections();
  untilVisible("layer_redpack", 15);
  settle();
  tap("Button_chai");
  step(1.2);
  const std::int64_t won = coins() - start;
  EXPECT_GE(won, 888);
  EXPECT_EQ(text("Text_num"), std::to_string(won));
  step(2);
  tap("Button_chai");
  EXPECT_EQ(toast(), "红包已领取");
  EXPECT_EQ(coins(), start + won);
  tap("Button_close2");
  EXPECT_FALSE(isVisible("layer_redpack"));
}

}  // namespace
}  // namespace pemo
