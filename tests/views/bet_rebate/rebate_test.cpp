/*
 * Runs the bet rebate page against the sandbox server and checks its totals, its list and its
 * claim button. A test first replaces the server's answer, then opens the page, which asks for its
 * data after a short delay, and reads the result from the widgets and from the requests the server
 * received.
 */
#include "protocol/records/rebate.h"

#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::IsEmpty;

// Two of these add up to 36893488147419103230, which is past 64 bits, so today's total has to be
// summed in something wider.
constexpr std::uint64_t kHuge = UINT64_MAX;

class BetRebate : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  // The answer must be replaced before the page opens, because the page sends its request by
  // itself soon afterwards.
  void openWith(notify_bet_rebate state) {
    server().replace<req_bet_rebate>(std::move(state));
    open("LayerBetRebate");
    step(0.3);
    tap("selectBtn2");
  }
  std::size_t rows() { return driver().find("list2")->as<ListView>().itemCount(); }
};

TEST_F(BetRebate, AsksHalfASecondAfterOpening) {
  context().ui.pushLayer("LayerBetRebate");
  // No request may be out at 0.4 s, and exactly one at 0.6 s.
  step(0.4);
  EXPECT_THAT(server().received<req_bet_rebate>(), IsEmpty());
  step(0.2);
  EXPECT_EQ(server().received<req_bet_rebate>().size(), 1u);
}

TEST_F(BetRebate, SumsExactlyAndListsOnlyYesterdaysGamesWithCommission) {
  openWith({.today_rebate_item = {{4301, kHuge}, {4401, kHuge}},
            .yesterday_rebate_item = {{4301, 0}, {1901, 350}, {9901, 25}},
            .has_reward = 0});
  EXPECT_EQ(text("score1"), "36893488147419103230");
  // 0 + 350 + 25. The game with zero commission gets no row, which leaves two.
  EXPECT_EQ(text("score2"), "375");
  ASSERT_EQ(rows(), 2u);
  const Node& first = driver().find("list2")->as<ListView>().item(0);
  EXPECT_EQ(first.findNode<Label>("name").text(), "水果拉霸");
  EXPECT_EQ(driver().find("list2")->as<ListView>().item(1).findNode<Label>("name").text(),
            "其他游戏");
  EXPECT_FALSE(isVisible("txt_none"));
  EXPECT_TRUE(driver().isEnabled("sureBtn"));
}

TEST_F(BetRebate, NothingOwedSendsNoClaimWhateverTheLabelSays) {
  openWith({.yesterday_rebate_item = {{4301, 0}, {501, 0}}, .has_reward = 0});
  EXPECT_EQ(rows(), 0u);
  EXPECT_TRUE(isVisible("txt_none"));
  // The claim must be decided by the commission data, here 0 + 0, and not by reading the label
  // back.
  driver().find("score2")->as<Label>().setText("500");
  tap("sureBtn");
  EXPECT_EQ(toast(), "多多游戏才有佣金哦！");
  EXPECT_THAT(server().received<req_rebate_getreward>(), IsEmpty());
}

TEST_F(BetRebate, AClaimedRewardDisablesTheButton) {
  openWith({.yesterday_rebate_item = {{501, 80}}, .has_reward = 1});
  EXPECT_FALSE(driver().isEnabled("sureBtn"));
}

TEST_F(BetRebate, ARefusedClaimAsksAgain) {
  server().replace<req_rebate_getreward>(
      notify_rebate_getreward{.result = common_result::common_failed});
  openWith({.yesterday_rebate_item = {{501, 80}}, .has_reward = 0});
  tap("sureBtn");
  EXPECT_EQ(toast(), "佣金领取失败：活动已结束或超过领取时间!");
  // One request came from opening the page, the second from the refusal.
  EXPECT_EQ(server().received<req_bet_rebate>().size(), 2u);
}

TEST_F(BetRebate, TheRulesOpenAndClose) {
  open("LayerBetRebate");
  tap("ruleBtn");
  tap("layer_bet_rebate_info/closeBtn");
  EXPECT_FALSE(isVisible("layer_bet_rebate_info"));
  EXPECT_TRUE(isVisible("layer_bet_rebate"));
}

}  // namespace
}  // namespace pemo
