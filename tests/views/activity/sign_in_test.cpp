/*
 * Tests the sign-in page with its two tracks, and the older page that makes the same request. The
 * account's state is set in the sandbox before a page opens, and where the sandbox's own answer
 * will not do, the reply is replaced.
 */
#include "sandbox/features/sign_in.h"

#include "sandbox/vip_time.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

class DailySignIn : public WorldTest {
 protected:
  /// A player on the normal track.
  void SetUp() override {
    // Ended before the hall is entered, so that the player arrives without VIP time.
    sandbox::VipTime::end(sandbox.accounts.ready(), clock);
    toHall();
  }
};

TEST_F(DailySignIn, TheExtraRewardIsClaimedOnce) {
  // Fifteen signed days make the extra reward ready; its 50000 coins are shown as 5w.
  sandbox::DailySignIn::setDaysSigned(account(), 15);
  open("LayerDaySignIn");
  EXPECT_EQ(text("content1/Image_115/Text_1_0"), "5w");
  EXPECT_FALSE(driver().isEnabled("content1/Button_38_0"));
  tap("content1/Button_38");
  EXPECT_EQ(toast(), "恭喜您获得50000金币！");
  EXPECT_TRUE(isVisible("content1/got"));
  EXPECT_FALSE(driver().isEnabled("content1/Button_38"));
}

TEST_F(DailySignIn, TheOtherTrackExplainsItselfAndSendsNothing) {
  open("LayerDaySignIn");
  tap("selectBtn2");
  tap("ruleBtn");
  tap("layer_zunxiang_viprule/closeBtn");
  tap("content2/Button_38_0_0");
  EXPECT_EQ(text("Text_cont"), "您还不是尊享用户，是否成为尊享用户呢？");
  // Confirming leads away from the sign-in page, and no sign-in request may have gone out on the
  // way.
  tap("Button_sure");
  EXPECT_FALSE(isVisible("layer_daySignIn"));
  EXPECT_THAT(server().received<req_sign_in>(), testing::IsEmpty());
}

TEST_F(DailySignIn, AShortListLeavesBlankCells) {
  // The count claims far more days than the one in the list. The cells must follow the list, so
  // day 2 stays blank.
  server().replace<req_sign_in_config>(notify_sign_in_list{
      .sign_in_cfgs_0 = {{1, 500}}, .count = INT32_MAX, .extra_15day_reward_0 = 15'000});
  server().replace<req_sign_in>(notify_sign_in{.result = 5});
  open("LayerDaySignIn");
  EXPECT_EQ(text("content1/day_1/Text_1"), "500");
  EXPECT_EQ(text("content1/day_2/Text_1"), "");
  EXPECT_EQ(text("content1/Image_115/Text_1_0"), "1.5w");
  tap("content1/Button_38_0_0");
  EXPECT_EQ(confirmTip(), "需在游戏中完成200次有效下注");
}

TEST_F(DailySignIn, TheOlderPageTakesEveryRefusalForOne) {
  sandbox::DailySignIn::setDaysSigned(account(), 4);
  open("LayerSignIn");
  for (const int refusal : {2, 3, 4, 5, 6, 7}) {
    // Each refusal carries the count 5 as a success would, so a page that looked at the count
    // alone would mark the fifth day as signed.
    server().replace<req_sign_in>(notify_sign_in{.result = refusal, .count = 5});
    tap("btn_get");
    EXPECT_NE(confirmTip(), "");
    EXPECT_FALSE(isVisible("signin_5"));
  }
  // The same count without a refusal: now the day is marked and its reward shown.
  server().replace<req_sign_in>(notify_sign_in{.count = 5});
  tap("btn_get");
  EXPECT_EQ(toast(), "恭喜您获得20000金币！");
  EXPECT_TRUE(isVisible("signin_5"));
}

}  // namespace
}  // namespace pemo
