/*
 * Opens the two rankings of the hall and checks scrolling, copying an id, claiming a reward and
 * filling a list after the line was lost. Each test starts in the hall, acts through taps and
 * compares widgets, toasts and the client's user data with the account the server holds. The tests
 * of the reward also change that account directly, to stand for something the client has not seen.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

class RankJourney : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  ListView& list(std::string_view name) { return driver().find(name)->as<ListView>(); }
  // Taps the row at its place on screen, so the row must have been scrolled into view, as
  // jumpToEnd does for the last one.
  void tapItem(std::string_view name, std::size_t index) {
    Node& item = list(name).item(index);
    driver().tapAt(item.toWorld(item.size().centre()));
    settle();
  }
};

TEST_F(RankJourney, APlayerLooksUpTheRichestAndCopiesAWeChatId) {
  tap("btn_rank");
  step(2);
  ListView& rows = list("ListView_rank");
  // An assertion that stops the test, because with no rows itemCount() - 1 below would wrap round
  // to a huge index.
  ASSERT_GT(rows.itemCount(), 20);
  driver().drag("ListView_rank", {0, 600});
  step(1);
  EXPECT_GT(rows.offset(), 0);
  const std::size_t last = rows.itemCount() - 1;
  rows.jumpToEnd();
  tapItem("ListView_rank", last);
  ASSERT_TRUE(isVisible("layer_player_info_other"));
  // The last player may or may not show an id, so the expected toast follows from the text on
  // screen.
  const std::string weixin = text("show_weixin");
  tap("Button_weixin");
  EXPECT_EQ(toast(), weixin.empty() ? "无效微信" : "微信复制成功");
  tap("btn_close");
  tap("Button_return");
  EXPECT_EQ(context().ui.getCurLayer()->layerName(), "layer_hall_main");
}

TEST_F(RankJourney, ABettorPagesThroughBothPeriodsAndClaimsTheRewardOnce) {
  tap("btn_lh");
  EXPECT_TRUE(isVisible("list1"));
  driver().drag("list1", {0, 300});
  tap("selectBtn2");
  EXPECT_TRUE(isVisible("list2"));
  EXPECT_FALSE(isVisible("list1"));
  const std::int64_t before = account().role.money;
  tap("sureBtn");
  EXPECT_EQ(toast(), "恭喜您在龙虎榜领取奖励1280000金币!");
  settle();
  EXPECT_FALSE(driver().isEnabled("sureBtn"));
  EXPECT_EQ(context().user.getRoleInfo().money, before + 1'280'000);

  // The page is opened afresh, so the button must be disabled from the state of the claim and not
  // merely as a leftover of the press.
  tap("closeBtn");
  tap("btn_lh");
  tap("selectBtn2");
  EXPECT_TRUE(isVisible("sureBtn"));
  EXPECT_FALSE(driver().isEnabled("sureBtn"));
}

TEST_F(RankJourney, AClaimFromTwoPhonesIsPaidOnlyToTheFirst) {
  tap("btn_lh");
  tap("selectBtn2");
  // Marks the reward as taken on the server after the page has loaded, so the button can still be
  // pressed and the refusal has to come from the server.
  account().saved.set("betRewardTaken", true);
  tap("sureBtn");
  EXPECT_EQ(toast(), "龙虎榜奖励领取失败：活动已结束或超过领取时间!");
  settle();
  EXPECT_FALSE(driver().isEnabled("sureBtn"));
}

TEST_F(RankJourney, ARankingThatTheLineTookFillsOnceTheLineIsBack) {
  struct Case {
    const char* button;
    const char* list;
    const char* close;
    bool leaves;  ///< The request leaves and its answer is lost, else it never leaves.
  };
  for (const Case& c :
       {Case{"btn_rank", "ListView_rank", "Button_return", false},
        Case{"btn_rank", "ListView_rank", "Button_return", true},
        Case{"btn_lh", "list1", "closeBtn", false}, Case{"btn_lh", "list1", "closeBtn", true}}) {
    SCOPED_TRACE(fmt::format("{}, leaves {}", c.button, c.leaves));
    // As at the start of a session, the wealth ranking has yet to be asked for.
    context().user.getUserData().rank = {};
    if (c.leaves) {
      tapLosingTheReply(c.button);
    } else {
      tapAsTheLineDrops(c.button);
    }
    // An empty list here shows that no earlier rows are left to pass for the ones that the
    // reconnect must bring.
    EXPECT_EQ(list(c.list).itemCount(), 0u);
    reconnect();
    step(1);
    EXPECT_GT(list(c.list).itemCount(), 0u);
    tap(c.close);
    EXPECT_FALSE(isVisible(c.close));
  }
}

TEST_F(RankJourney, TheBetRankingNoticeLetsTheChainOfPopUpsGoOn) {
  bool next = false;
  // The callback stands for the next pop-up in the chain: it has to wait while the notice is open
  // and run once it is closed.
  context().ui.popUp("LayerRankLhTips", uiac::ac1, [&next] { next = true; });
  settle();
  EXPECT_TRUE(isVisible("layer_rank_lh_tips"));
  EXPECT_FALSE(next);
  tap("layer_rank_lh_tips/closeBtn");
  EXPECT_TRUE(next);
  EXPECT_FALSE(isVisible("layer_rank_lh_tips"));
}

}  // namespace
}  // namespace pemo
