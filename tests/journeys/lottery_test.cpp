/*
 * Plays the lottery page against the sandbox: choosing a round, buying shares, the countdown to a
 * draw, and prizes paid by mail. The tests steer the server's rounds directly, with sellOut(),
 * drawNow() or a replaced answer, and then check the page, the balance and the purchases received.
 * Each test begins with the page already open on the round on sale. The later ones cover counts
 * out of range, a purchase lost with the connection and a round list with extreme values.
 */
#include "sandbox/features/lottery.h"

#include "protocol/records/mail.h"
#include "sandbox/features/mail.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/busy_overlay.h"

namespace pemo {
namespace {

/// The 100%-win lottery: browsing rounds, buying shares and looking at codes.
class LotteryJourney : public WorldTest {
 protected:
  void SetUp() override {
    toHall();
    open("LayerYearAwardMain");
  }

  sandbox::Lottery& lottery() { return sandbox.feature<sandbox::Lottery>(); }
  // Counts back from the round on sale at the moment of the call, so the same argument names
  // another cell once that round has sold out.
  std::string roundCell(int back) {
    return fmt::format("round_{}", lottery().current().number - back);
  }
};

TEST_F(LotteryJourney, ADoubleTapBuysOnce) {
  const std::int64_t coins = account().role.money;
  const int sold = lottery().current().sold;
  EXPECT_EQ(text(roundCell(0)), "本期");
  tap("btn_buy");
  tap("Button_add");
  tap("Button_add");
  // Both taps go straight to the driver, with settle() only after the second, so that the second
  // comes before the first purchase has run its course.
  driver().tap("Button_buy");
  driver().tap("Button_buy");
  settle();
  // An assertion that stops the test, because the next line reads the first element.
  ASSERT_EQ(server().received<req_crowd_funding_buy>().size(), 1u);
  EXPECT_EQ(server().received<req_crowd_funding_buy>()[0].count, 3);
  EXPECT_EQ(account().role.money, coins - 3 * sandbox::Lottery::kSharePrice);
  EXPECT_FALSE(isVisible("layer_yearAwardBuy"));
  EXPECT_EQ(text("txt_sold"), std::to_string(sold + 3));
}

TEST_F(LotteryJourney, ADrawnRoundShowsItsWinnersAndThePlayersCodes) {
  tap(roundCell(2));
  EXPECT_TRUE(isVisible("cur_con"));
  EXPECT_FALSE(isVisible("cur_NoOpen"));
  EXPECT_THAT(text("txt_curwin1"), testing::HasSubstr("幸运号"));
  EXPECT_FALSE(driver().isEnabled("btn_buy"));
  EXPECT_EQ(text(roundCell(0)), "本期");

  tap("btn_ticket");
  EXPECT_FALSE(isVisible("txt_noRecord"));
  EXPECT_NE(text("txt_win1"), "0");
  // Four codes make two rows, the second with one code; the newest row is on top.
  const std::vector<int>& codes = lottery().rounds()[5].codes.begin()->second;
  EXPECT_EQ(text("Text_11"), std::to_string(codes[3]));
  EXPECT_EQ(text("Text_22"), "");
  tap("layer_yearAwardTicket/closeBtn");

  tap(roundCell(0));
  EXPECT_TRUE(driver().isEnabled("btn_buy"));
}

TEST_F(LotteryJourney, ARoundThatSellsOutCountsDownToItsDraw) {
  lottery().sellOut();
  settle();
  // The sold-out round is now one back: if round 42 was on sale, 43 is now, and this names
  // round_42.
  tap(roundCell(1));
  EXPECT_TRUE(isVisible("btn_open"));
  const int left = std::stoi(text("Text_time"));
  EXPECT_NEAR(left, 60, 1);
  step(2);
  EXPECT_EQ(std::stoi(text("Text_time")), left - 2);
  lottery().drawNow();
  settle();
  // The state change brings the page back to the round on sale.
  EXPECT_FALSE(isVisible("btn_open"));
  EXPECT_TRUE(driver().isEnabled("btn_buy"));
}

TEST_F(LotteryJourney, APrizeIsPaidThroughTheMailAsItsNewsSays) {
  // A round of three shares, which the player buys, and so wins its three prizes.
  lottery().current() = {
      .number = lottery().current().number, .total = 3, .bonuses = lottery().current().bonuses};
  // The balance expected after the purchase, worked out before it is made.
  const std::int64_t coins = account().role.money - 3 * sandbox::Lottery::kSharePrice;
  const int round = lottery().current().number;
  tap("btn_buy");
  tap("Button_add");
  tap("Button_add");
  tap("Button_buy");
  lottery().drawNow();
  settle();
  EXPECT_THAT(toast(), testing::HasSubstr("请前往邮件中领取奖励"));

  std::int64_t prizes = 0;
  for (const email& mail : sandbox.feature<sandbox::Mailbox>().mailsOf(account())) {
    // The comma is part of the match: with round 12, a mail beginning "123," must not count.
    if (!mail.content.starts_with(fmt::format("{},", round))) continue;
    context().net.sendSyn(req_get_email_attachments{mail.email_id});
    prizes += mail.attachments.at(0).award_value;
  }
  settle();
  EXPECT_EQ(prizes, 500'000 + 100'000 + 20'000);
  EXPECT_EQ(account().role.money, coins + prizes);
  EXPECT_EQ(context().user.getMoney(), coins + prizes);
}

// The count is corrected when the field is left, which the tap on txt_remain brings about: too
// many becomes 10, and an empty field becomes 1.
TEST_F(LotteryJourney, CountsOutsideOneToTenNeverLeaveThePage) {
  tap("btn_buy");
  // Twenty digits are read as more than ten, not wrapped round into a count.
  fill("Image_3_1", "99999999999999999999");
  tap("txt_remain");
  EXPECT_EQ(toast(), "最多只能购买10份哦！");
  EXPECT_EQ(text("Image_3_1"), "10");
  fill("Image_3_1", "");
  tap("txt_remain");
  EXPECT_EQ(toast(), "最少要购买1份哦！");
  EXPECT_EQ(text("Image_3_1"), "1");
  EXPECT_TRUE(server().received<req_crowd_funding_buy>().empty());

  // A count within the limits does go out, and the server refuses it. The dialog must stay open
  // with its button enabled, so that the player can try again.
  lottery().refusal = -4;
  fill("Image_3_1", "2");
  tap("Button_buy");
  EXPECT_EQ(toast(), "代理无法购买!");
  EXPECT_TRUE(isVisible("layer_yearAwardBuy"));
  EXPECT_TRUE(driver().isEnabled("Button_buy"));
}

TEST_F(LotteryJourney, APurchaseLostWithTheConnectionMayBeMadeAgainOnceItIsBack) {
  const int sold = lottery().current().sold;
  tap("btn_buy");
  server().faults.silent = true;
  tap("Button_buy");
  EXPECT_FALSE(driver().isEnabled("Button_buy"));
  // Answers are switched on again before the drop, so that the reconnect is not met with silence
  // too.
  server().faults.silent = false;
  server().dropConnections();
  until([this] { return driver().isEnabled("Button_buy"); }, 30, "the reconnect");
  EXPECT_EQ(text("txt_remain"), "本期您已购 0/10");
  tap("Button_buy");
  EXPECT_FALSE(isVisible("layer_yearAwardBuy"));
  // Only the second purchase counts: the lost one has added nothing to the shares sold.
  EXPECT_EQ(lottery().current().sold, sold + 1);
}

TEST_F(LotteryJourney, AFaultyRoundListIsHeldInBounds) {
  // The newest round is -5 + 1000000 - 1 = 999994. The page keeps 200 rounds, so the oldest cell
  // is 999994 - 199 = 999795.
  server().replace<req_crowd_funding_info>(
      notify_crowd_funding_info{.rounds = 1'000'000, .min_round = -5, .total = 0});
  // SetUp() opened the page with the ordinary list, so it is closed and opened again to load the
  // replaced one.
  tap("closeBtn");
  open("LayerYearAwardMain");
  EXPECT_EQ(text("txt_total"), "0");
  // The newest rounds only, and "本期" is still the one on sale.
  EXPECT_EQ(text("round_999994"), "本期");
  step(5);
  EXPECT_TRUE(driver().find("round_999795"));
  EXPECT_FALSE(driver().find("round_999794"));
  tap("round_999993");
  EXPECT_FALSE(driver().isEnabled("btn_buy"));
  tap("round_999994");
  EXPECT_TRUE(driver().isEnabled("btn_buy"));
  EXPECT_FALSE(context().busy.LoadingUIMgr.isShown());
}

}  // namespace
}  // namespace pemo
