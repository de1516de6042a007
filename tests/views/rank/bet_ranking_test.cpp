/*
 * Checks the betting ranking, a screen with two tabs, one for the current and one for the previous
 * period, each with a list of its own but sharing the player's line and the claim button. Answers
 * come from the sandbox's Rankings or from a message put in its place, and the tests move time to
 * make the screen ask again. Two ways of moving it matter: clock.advance only ages what the screen
 * remembers, while step plays frames, in which timed refreshes run and rows are added.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/sprite.h"
#include "sandbox/features/rankings.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

using sandbox::Rankings;

class BetRanking : public WorldTest {
 protected:
  // The record of requests is not emptied after opening, so the counts from asked include the
  // request made by the opening itself.
  void SetUp() override {
    toHall();
    open("LayerRankLh");
  }

  Node& row(std::string_view list, std::size_t index) {
    return driver().find(list)->as<ListView>().item(index);
  }
  std::string textIn(std::string_view list, std::size_t index, std::string_view name) {
    return row(list, index).findNode<Label>(name).text();
  }
  std::string pictureIn(std::string_view list, std::size_t index, std::string_view name) {
    return row(list, index).findNode<Sprite>(name).picturePath();
  }
  std::size_t asked(int period) {
    return std::ranges::count(server().received<req_rank_bet>(), period, &req_rank_bet::type);
  }
  Button& claim() { return driver().find("sureBtn")->as<Button>(); }

  /// The period as the sandbox sends it, with the player's own line changed.
  notify_rank_bet periodWithOwnLine(int period, rank_item_bet own) {
    // Taking the sandbox's own answer as the base keeps the rows and the type of the period valid,
    // so a test changes the own line alone.
    notify_rank_bet ranking = sandbox.feature<Rankings>().betRanking(account(), period);
    ranking.self_rank_item = own;
    return ranking;
  }
};

// Items count from 0 and places from 1. The first three places have a picture and the fourth a
// number, so items 2 and 3 lie on either side of that border.
TEST_F(BetRanking, OpensOnTheCurrentPeriodWithTheFirstPlaceOnTop) {
  EXPECT_EQ(asked(Rankings::kCurrentPeriod), 1);
  EXPECT_EQ(pictureIn("list1", 0, "rankImg"), "res/hall/lhb/rank_1.png");
  EXPECT_EQ(pictureIn("list1", 2, "rankImg"), "res/hall/lhb/rank_3.png");
  EXPECT_FALSE(row("list1", 2).findNode("rankNum").isVisible());
  EXPECT_FALSE(row("list1", 3).findNode("rankImg").isVisible());
  EXPECT_EQ(textIn("list1", 3, "rankNum"), "4");
  EXPECT_EQ(textIn("list1", 0, "reward"), "888万");
  EXPECT_EQ(textIn("list1", 0, "score"), "19,5334,6911");
  EXPECT_EQ(text("myRank"), "未上榜");
  EXPECT_EQ(text("myScore"), "3560000");
  EXPECT_FALSE(isVisible("sureBtn"));
  EXPECT_FALSE(isVisible("content2"));
}

TEST_F(BetRanking, TabsServeAReturnWithinAMinuteFromMemory) {
  tap("selectBtn2");
  tap("selectBtn1");
  tap("selectBtn2");
  EXPECT_EQ(asked(Rankings::kCurrentPeriod), 1);
  EXPECT_EQ(asked(Rankings::kPreviousPeriod), 1);
  EXPECT_EQ(text("myRank"), "5");
  EXPECT_TRUE(isVisible("sureBtn"));
  EXPECT_TRUE(claim().isEnabled());
  // The player is fifth, which is item 4, and that row alone gets the other background of the two
  // compared.
  EXPECT_EQ(row("list2", 4).as<Sprite>().picturePath(), "res/hall/lhb/cell_bg2.png");
  EXPECT_EQ(row("list2", 3).as<Sprite>().picturePath(), "res/hall/lhb/cell_bg.png");

  // Each period is timed from its own request.
  clock.advance(61);
  tap("selectBtn1");
  EXPECT_EQ(asked(Rankings::kCurrentPeriod), 2);
}

TEST_F(BetRanking, ATimedRefreshOfTheOtherPeriodLeavesTheOwnLineOfTheTabShown) {
  tap("selectBtn2");
  // The replacement is for the period that is not on screen. Two minutes of frames fetch it a
  // second time, and its rank of 9 must wait until its tab is chosen.
  server().replace<req_rank_bet>(
      periodWithOwnLine(Rankings::kCurrentPeriod, {.rank = 9, .score = 999}));
  step(120);
  EXPECT_EQ(asked(Rankings::kCurrentPeriod), 2);
  EXPECT_EQ(text("myRank"), "5");
  EXPECT_TRUE(isVisible("sureBtn"));
  tap("selectBtn1");
  EXPECT_EQ(text("myRank"), "9");
  EXPECT_EQ(text("myScore"), "999");

  server().replace<req_rank_bet>(periodWithOwnLine(Rankings::kPreviousPeriod, {.rank = 2}));
  // Brings the frames played to 1200 seconds in all, when the previous period is fetched again.
  // Its rank of 2 would earn a button, but the current period is on screen.
  step(1200 - 120);
  EXPECT_EQ(asked(Rankings::kPreviousPeriod), 2);
  EXPECT_FALSE(isVisible("sureBtn"));
  EXPECT_EQ(text("myRank"), "9");
}

// The two reasons look different: a reward already taken leaves the button visible but disabled,
// while a player without a place gets no button at all.
TEST_F(BetRanking, ARewardAlreadyTakenOrNotEarnedCannotBeClaimed) {
  server().replace<req_rank_bet>(
      periodWithOwnLine(Rankings::kPreviousPeriod, {.rank = 5, .has_reward = 1}));
  tap("selectBtn2");
  EXPECT_TRUE(isVisible("sureBtn"));
  EXPECT_FALSE(claim().isEnabled());

  server().replace<req_rank_bet>(periodWithOwnLine(Rankings::kPreviousPeriod, {.rank = 0}));
  // The answer in memory must be older than a minute, and the tab must be left and chosen again,
  // before the new replacement is asked for.
  clock.advance(61);
  tap("selectBtn1");
  tap("selectBtn2");
  EXPECT_EQ(text("myRank"), "未上榜");
  EXPECT_FALSE(isVisible("sureBtn"));
}

TEST_F(BetRanking, HeadsNamesAndScoresFromTheServerAreNeverTakenOnTrust) {
  notify_rank_bet unruly{.type = Rankings::kCurrentPeriod};
  const std::string heads[] = {"1002", "../../../etc/passwd", "abc", "", "%s%n"};
  // Places are sent from last to first, so place 1 is the end of the message and still has to be
  // the top row. The place modulo 5 picks the head: places 1 to 4 get the four unusable ones and
  // place 5 gets 1002.
  for (int place = 5000; place >= 1; --place) {
    unruly.rank_item.push_back({.rank = place,
                                .role_id = static_cast<std::uint64_t>(place),
                                .head_icon = heads[place % 5],
                                .nickname = place % 2 ? "\xf0\x9f\x90\x89\xff\x80龙虎" : "\xe4",
                                .score = UINT64_MAX,
                                .money = INT32_MIN});
  }
  server().replace<req_rank_bet>(unruly);
  clock.advance(61);
  tap("selectBtn2");
  tap("selectBtn1");
  step(5);
  ASSERT_EQ(driver().find("list1")->as<ListView>().itemCount(), 200);
  // Unusable heads fall back to head 1001, and the fifth row proves that a valid one is still
  // honoured.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(pictureIn("list1", i, "head"), "res/hall/player_info/head/head_1001.png") << i;
  }
  EXPECT_EQ(pictureIn("list1", 4, "head"), "res/hall/player_info/head/head_1002.png");
  EXPECT_EQ(textIn("list1", 0, "score"), "1844,6744,0737,0955,1615");
  EXPECT_EQ(textIn("list1", 0, "name"), "\xf0\x9f\x90\x89**龙虎");
  EXPECT_EQ(textIn("list1", 1, "name"), "\xe4");
  EXPECT_EQ(textIn("list1", 0, "reward"), "-214748.3648万");
}

TEST_F(BetRanking, AnEmptyAnswerStopsTheRowsOfTheOneBefore) {
  notify_rank_bet crowded{.type = Rankings::kCurrentPeriod};
  for (int place = 150; place >= 1; --place) crowded.rank_item.push_back({.rank = place});
  server().replace<req_rank_bet>(crowded);
  // Ageing both periods past a minute and going over to the other tab and back forces a new
  // request for list1.
  const auto askAgain = [this] {
    clock.advance(61);
    tap("selectBtn2");
    tap("selectBtn1");
  };
  askAgain();
  ListView& list = driver().find("list1")->as<ListView>();
  ASSERT_LT(list.itemCount(), 150);  // Still coming in, one a frame.

  server().replace<req_rank_bet>(notify_rank_bet{.type = Rankings::kCurrentPeriod});
  askAgain();
  // Gives rows left over from the 150 enough frames to appear, if the empty answer had not stopped
  // them.
  step(5);
  EXPECT_EQ(list.itemCount(), 0);
}

// A paid claim fetches both periods again, hence 2 for each. The button stays visible but
// disabled, since the place is still there and only the reward is gone.
TEST_F(BetRanking, TheRewardIsPaidOnce) {
  tap("selectBtn2");
  const std::int64_t before = account().role.money;
  tap("sureBtn");
  EXPECT_EQ(toast(), "恭喜您在龙虎榜领取奖励1280000金币!");
  EXPECT_EQ(account().role.money, before + 1'280'000);
  EXPECT_FALSE(claim().isEnabled());
  EXPECT_EQ(asked(Rankings::kPreviousPeriod), 2);
  EXPECT_EQ(asked(Rankings::kCurrentPeriod), 2);
  EXPECT_TRUE(isVisible("sureBtn"));
}

TEST_F(BetRanking, AClaimThatCameTooLateIsRefused) {
  tap("selectBtn2");
  // The change comes after the tab was fetched, so the screen still offers the button and the
  // refusal has to come from the server.
  account().saved.set("betRewardTaken", true);  // From another phone, say.
  tap("sureBtn");
  EXPECT_EQ(toast(), "龙虎榜奖励领取失败：活动已结束或超过领取时间!");
  EXPECT_FALSE(claim().isEnabled());
}

TEST_F(BetRanking, TheRulesCloseAgain) {
  tap("ruleBtn");
  EXPECT_TRUE(isVisible("layer_rank_lh_info"));
  tap("layer_rank_lh_info/closeBtn");
  EXPECT_FALSE(isVisible("layer_rank_lh_info"));
  EXPECT_TRUE(isVisible("layer_rank_lh"));
}

}  // namespace
}  // namespace pemo
