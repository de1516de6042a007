/*
 * Follows a poster from the share screen to the phone's messenger and back to the daily reward.
 * The fake phone records its calls as lines of text, from which the shares are picked out; the
 * return from the messenger is played by host events. The reward is then compared in the toast, in
 * the sandbox's account and in the client's own copy of the money.
 */
#include "sandbox/features/profile.h"
#include "services/config/settings.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

using testing::IsEmpty;

class SharePoster : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  std::vector<std::string> shares() {
    std::vector<std::string> found;
    for (const std::string& call : phone.calls)
      if (call.starts_with("sharedWXSession")) found.push_back(call);
    return found;
  }
  /// What the phone does once the player comes back from the messenger.
  void reportShared() {
    driver().host("applicationDidEnterBackground");
    driver().host("applicationWillEnterForeground");
    driver().host("onWeixinShared", {"0"});
    // The toast and the money are read only once the line is up again after the stay in the
    // background.
    until([this] { return context().net.isConnected(); }, 10, "the reconnect");
    settle();
  }
};

TEST_F(SharePoster, SharesAPosterAndTheRewardComesOnceADay) {
  open("LayerShare");
  tap("Button_1");
  tap("Button_2");
  ASSERT_EQ(shares().size(), 2);
  EXPECT_TRUE(shares()[0].ends_with("test.png"));
  // A slash here would mean an absolute path; the phone is to be given a relative one.
  EXPECT_FALSE(shares()[0].starts_with("sharedWXSession /"));

  const int before = account().role.money;
  reportShared();
  EXPECT_EQ(toast(), fmt::format("恭喜您获得{}金币！", sandbox::Profile::kShareReward));
  EXPECT_EQ(account().role.money, before + sandbox::Profile::kShareReward);
  reportShared();
  EXPECT_EQ(toast(), "您已领取过该奖励！");

  // A day later the poster's promise holds again.
  clock.advance(24 * 60 * 60);
  reportShared();
  EXPECT_EQ(toast(), fmt::format("恭喜您获得{}金币！", sandbox::Profile::kShareReward));
  EXPECT_EQ(account().role.money, before + 2 * sandbox::Profile::kShareReward);
  EXPECT_EQ(context().user.getMoney(), account().role.money);
}

TEST_F(SharePoster, MakesNoPosterWithoutTheMessengerOrAShareAddress) {
  phone.answers.weixinInstalled = false;
  open("LayerShare");
  tap("Button_1");
  EXPECT_EQ(toast(), "该设备未安装微信");
  tap("closeBtn");

  phone.answers.weixinInstalled = true;
  context().settings.SHARE_URL.clear();
  open("LayerShare");
  tap("Button_2");
  EXPECT_EQ(toast(), "分享功能暂未就绪，请稍后再试");
  EXPECT_THAT(shares(), IsEmpty());
}

TEST_F(SharePoster, AScreenClosedBeforeTheShareSharesNothingAndAsksNoReward) {
  open("LayerShare");
  // The taps go to the driver with no settle between them, so the close comes before the poster is
  // finished.
  driver().tap("Button_1");
  driver().tap("closeBtn");
  settle();
  EXPECT_THAT(shares(), IsEmpty());
  reportShared();
  EXPECT_THAT(server().received<wx_share_req>(), IsEmpty());
}

}  // namespace
}  // namespace pemo
