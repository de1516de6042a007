/*
 * Plays the rounds of the yearly draw: the main page with its round list and countdown, the layer
 * for buying shares, the list of own codes and the coupon. Each test puts a reply in place before
 * the page that asks for it opens, then compares what is drawn and which requests went out. Times
 * are set relative to the game's clock, so the countdown tests hold on any day.
 */
#include "base/time_ex.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "protocol/records/crowd_funding.h"
#include "tests/support/world_test.h"
#include "ui/busy_overlay.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

class Lottery : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  // The reply has to be replaced first, because the page asks for its round while it opens.
  void showRound(notify_crowd_funding_info info) {
    server().replace<req_crowd_funding_info>(info);
    open("LayerYearAwardMain");
  }
  float bar() { return driver().find("Slider_1")->as<LoadingBar>().percent(); }
  // The main page and the buying layer both have a node called Slider_1, so this one is looked up
  // through its layer.
  float slider() {
    return driver().find("layer_yearAwardBuy/Slider_1")->as<LoadingBar>().percent();
  }
  // Gives the calendar fields of a moment that many seconds from now; a negative number gives one
  // that has passed.
  stime inSeconds(int seconds) {
    const DateTime date = Time::toDate(context().time.getNow() + seconds);
    return {date.year, date.month, date.day, date.hour, date.minute, date.second};
  }
  void openBuy() {
    context().ui.pushLayer("layerYearAwardBuy", uiac::ac1, 0);
    settle();
  }
};

TEST_F(Lottery, TheRoundListRunsFromTheNewestAndTheFirstRequestAsksForTheCurrent) {
  // Four rounds from number 3 on are 3, 4, 5 and 6. The newest, 3 + 4 - 1 = 6, is labelled as the
  // current one, and there is no button for round 2. With 250 of 1000 sold, the bar stands at 25
  // and 750 remain.
  showRound({.rounds = 4, .min_round = 3, .total = 1000, .sold = 250});
  // The page does not know the current number before the first reply, so it asks with 0.
  EXPECT_EQ(server().received<req_crowd_funding_info>()[0].round, 0);
  EXPECT_EQ(text("round_6"), "本期");
  EXPECT_EQ(text("round_5"), "第5期");
  EXPECT_EQ(text("round_3"), "第3期");
  EXPECT_FALSE(driver().find("round_2"));
  EXPECT_FALSE(isVisible("btn_up"));
  EXPECT_FLOAT_EQ(bar(), 25);
  EXPECT_EQ(text("txt_remain"), "750");

  // An older round can be looked at but not bought into. Its own button is off while it is shown,
  // and going back to round 6 brings buying back.
  tap("round_4");
  EXPECT_EQ(server().received<req_crowd_funding_info>().back().round, 4);
  EXPECT_FALSE(driver().isEnabled("btn_buy"));
  EXPECT_FALSE(driver().isEnabled("round_4"));
  EXPECT_TRUE(driver().isEnabled("round_6"));
  tap("round_6");
  EXPECT_EQ(server().received<req_crowd_funding_info>().back().round, 6);
  EXPECT_TRUE(driver().isEnabled("btn_buy"));
}

TEST_F(Lottery, ARoundWithoutBuyersStopsTheRowsOfTheLastOneStillComingIn) {
  notify_crowd_funding_info crowded{.rounds = 2, .min_round = 1, .total = 1000, .sold = 200};
  // The list of buyers is filled over several frames, so 200 rows are still arriving when the next
  // round is chosen.
  crowded.buy_list.assign(200, {.nickname = "甲", .count = 1});
  showRound(crowded);
  server().replace<req_crowd_funding_info>(
      notify_crowd_funding_info{.rounds = 2, .min_round = 1, .total = 1000});
  tap("round_1");
  // Leaves time for rows of the first round that might still be waiting; one of them would make
  // the count differ from 0.
  step(4);
  EXPECT_EQ(driver().find("recordList")->as<ListView>().itemCount(), 0u);
}

TEST_F(Lottery, SixRoundsBringTheArrows) {
  // Six rounds are enough for the arrows, while the four of the test above do without them.
  showRound({.rounds = 6, .min_round = 1, .total = 10});
  EXPECT_TRUE(isVisible("btn_up"));
  EXPECT_TRUE(isVisible("btn_down"));
}

TEST_F(Lottery, RoundNumbersPastTheLargestIntAreNoRoundsToOffer) {
  // The rounds would be 2147483646, 2147483647 and 2147483648, and the last does not fit in an
  // int. The two that fit are listed under their numbers, neither labelled as the current one, and
  // buying stays possible.
  showRound({.rounds = 3, .min_round = INT32_MAX - 1, .total = 10});
  EXPECT_EQ(text("round_2147483647"), "第2147483647期");
  EXPECT_EQ(text("round_2147483646"), "第2147483646期");
  EXPECT_TRUE(driver().isEnabled("btn_buy"));
}

TEST_F(Lottery, OnlyTheFirstWinnerTellsWhetherTheRoundIsDrawn) {
  // The second prize has a winner here but the first has none, so the round still counts as not
  // drawn. The total of 0 also checks that the bar shows 0 instead of dividing by it.
  showRound({.rounds = 1, .min_round = 1, .total = 0, .got_bonus2 = "某人"});
  EXPECT_TRUE(isVisible("cur_NoOpen"));
  EXPECT_FALSE(isVisible("cur_con"));
  EXPECT_FLOAT_EQ(bar(), 0);
}

TEST_F(Lottery, ADrawDaysAwayCountsInWholeSeconds) {
  constexpr int kDays = 23 * 24 * 60 * 60;
  showRound(
      {.rounds = 1, .min_round = 1, .total = 10, .status = 1, .round_time = inSeconds(kDays)});
  // 23 days are 1987200 seconds, shown as one plain number without days or hours. Two seconds of
  // tolerance cover the time that opening the page takes.
  EXPECT_THAT(text("Text_time"), testing::MatchesRegex("[0-9]+"));
  EXPECT_NEAR(std::stoll(text("Text_time")), kDays, 2);
}

TEST_F(Lottery, ADrawTimeThatHasPassedStartsNoCountdown) {
  showRound({.rounds = 1, .min_round = 1, .total = 10, .status = 1, .round_time = inSeconds(-5)});
  EXPECT_FALSE(isVisible("btn_open"));
  EXPECT_TRUE(isVisible("btn_buy"));
}

TEST_F(Lottery, ACountdownEndsAtZeroWithoutAskingAgain) {
  showRound({.rounds = 1, .min_round = 1, .total = 10, .status = 1, .round_time = inSeconds(3)});
  EXPECT_TRUE(isVisible("btn_open"));
  // Counted after the page has opened, so that a further request at the end of the countdown would
  // show up as a difference.
  const std::size_t asked = server().received<req_crowd_funding_info>().size();
  step(3.5);
  EXPECT_FALSE(isVisible("btn_open"));
  EXPECT_EQ(server().received<req_crowd_funding_info>().size(), asked);
}

TEST_F(Lottery, TheReplyClosesOnlyThePagesOwnWait) {
  // The busy overlay holds several waits by id. The reply may close the page's own wait,
  // funding_info, and must leave that of another caller standing, which the test then closes
  // itself.
  context().busy.LoadingUIMgr.show(std::string("someone_else"));
  showRound({.rounds = 1, .min_round = 1, .total = 10});
  EXPECT_TRUE(context().busy.LoadingUIMgr.findId(std::string("someone_else")));
  EXPECT_FALSE(context().busy.LoadingUIMgr.findId(std::string("funding_info")));
  context().busy.LoadingUIMgr.close(std::string("someone_else"));
}

// The count runs from 1 to 10. The slider stands at ten times the count, as in 2 at 20 and 6 at
// 60, except that the smallest count, 1, stands at 0.
TEST_F(Lottery, TheCountAndItsSliderFollowEachOther) {
  openBuy();
  EXPECT_EQ(text("Image_3_1"), "1");
  EXPECT_FLOAT_EQ(slider(), 0);
  // At the lowest count the minus button changes nothing.
  tap("Button_jian");
  EXPECT_EQ(text("Image_3_1"), "1");
  tap("Button_add");
  EXPECT_FLOAT_EQ(slider(), 20);
  fill("Image_3_1", "5");
  // The press elsewhere ends the typing, and with that the number is taken over and checked.
  tap("txt_remain");
  tap("Button_add");
  EXPECT_EQ(text("Image_3_1"), "6");
  EXPECT_FLOAT_EQ(slider(), 60);
  // 25 is cut to 10 with a toast, and the plus button then has nowhere to go.
  fill("Image_3_1", "25");
  tap("txt_remain");
  EXPECT_EQ(toast(), "最多只能购买10份哦！");
  EXPECT_FLOAT_EQ(slider(), 100);
  tap("Button_add");
  EXPECT_EQ(text("Image_3_1"), "10");
  // Zero is raised to 1, whose place on the slider is 0.
  fill("Image_3_1", "0");
  tap("txt_remain");
  EXPECT_EQ(toast(), "最少要购买1份哦！");
  EXPECT_FLOAT_EQ(slider(), 0);
}

TEST_F(Lottery, EveryRefusalHasItsToastAndKeepsThePageOpen) {
  const std::pair<int, std::string_view> refusals[] = {{-1, "活动无效或未开启或不在购买时间！"},
                                                       {-2, "份额不足,无法购买！"},
                                                       {-3, "已超过您本期限购数量!"},
                                                       {-4, "代理无法购买!"},
                                                       {-5, "金额不足!"}};
  // Opened once for all the refusals, so each press also shows that the page survived the one
  // before.
  openBuy();
  for (const auto& [result, toastText] : refusals) {
    server().replace<req_crowd_funding_buy>(notify_crowd_funding_buy{.result = result});
    tap("Button_buy");
    EXPECT_EQ(toast(), toastText);
    EXPECT_TRUE(isVisible("layer_yearAwardBuy"));
  }
}

TEST_F(Lottery, OwnCodesComeThreeToARow) {
  // Seven codes make rows of three, three and one. The last row holds just 17, in the cell
  // Text_11, and the cells without a code stay blank.
  const std::pair<std::vector<int>, std::string_view> cases[] = {
      {{11, 12, 13, 14, 15, 16, 17}, "17"}, {{11}, "11"}};
  for (const auto& [codes, last] : cases) {
    server().replace<req_crowd_funding_my_code>(
        notify_crowd_funding_my_code{.got_code1 = 5, .my_codes = codes});
    // The last argument is the round whose codes the layer asks for.
    context().ui.pushLayer("layerYearAwardTicket", uiac::ac1, 3);
    settle();
    EXPECT_EQ(server().received<req_crowd_funding_my_code>().back().round, 3);
    EXPECT_FALSE(isVisible("txt_noRecord"));
    EXPECT_EQ(text("Text_11"), last);
    EXPECT_EQ(text("Text_33"), "");
    EXPECT_EQ(text("txt_win1"), "5");
    // Closed so that the next case opens a fresh layer with its own reply.
    tap("layer_yearAwardTicket/closeBtn");
  }
  server().replace<req_crowd_funding_my_code>(notify_crowd_funding_my_code{});
  context().ui.pushLayer("layerYearAwardTicket", uiac::ac1, 3);
  settle();
  EXPECT_TRUE(isVisible("txt_noRecord"));
}

TEST_F(Lottery, ALongCodeListShowsTwentyRowsAtOnceAndTheRestFrameByFrame) {
  notify_crowd_funding_my_code reply;
  // 75 codes, three to a row, make 25 rows.
  for (int code = 1; code <= 3 * 25; ++code) reply.my_codes.push_back(code);
  server().replace<req_crowd_funding_my_code>(reply);
  context().ui.pushLayer("layerYearAwardTicket", uiac::ac1, 0);
  const auto rows = [this] { return driver().find("recordList")->as<ListView>().itemCount(); };
  // Stops at the first frame that has rows; waiting for the page to settle could let the others in
  // before they are counted.
  until([&] { return rows() > 0; }, 3, "the codes");
  EXPECT_EQ(rows(), 20u);
  step(1);
  EXPECT_EQ(rows(), 25u);
}

TEST_F(Lottery, TheCouponShowsWhatIsLeftOfIt) {
  server().replace<req_crowd_funding_my_return_bonus>(notify_crowd_funding_my_return_bonus{
      .total = 1000, .got = 200, .expire = {2025, 3, 8, 7, 5, 0}});
  open("layerYearAwardReback");
  // What remains is the total less what was got: 1000 - 200 = 800.
  EXPECT_EQ(text("txt_remain"), "800");
  EXPECT_EQ(text("txt_got"), "200");
  // Hour and minute are padded to two digits, month and day are not.
  EXPECT_EQ(text("txt_date"), "2025年3月8日07:05分");
}

}  // namespace
}  // namespace pemo
