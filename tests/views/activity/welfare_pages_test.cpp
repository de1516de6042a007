/*
 * Tests two pages that hand out coins: the relief page, where one button asks and a status
 * answers, and the top-up packets, where a packet is opened first and then collected. Replies are
 * either set in advance or held back, so that a second press can be made while the first still
 * waits. A collected packet leads to a result page and from there to inviting friends.
 */
#include "engine/clips/clip_player.h"
#include "protocol/records/red_packet.h"
#include "protocol/records/welfare.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Relief : public WorldTest {
 protected:
  void SetUp() override { toHall(); }
};

TEST_F(Relief, EachStatusHasItsWordsAndTheButtonWaitsForTheReply) {
  open("LayerRelieve");
  const std::vector<std::pair<int, std::string>> cases{
      {2, "不符合最小金币领取限制"},
      {3, "今日救济金已达到领取上限，请明日再来。"},
      {4, "代理不能领取救济金"}};
  for (const auto& [status, said] : cases) {
    server().replace<req_help_money_draw>(notify_help_money_draw{.status = status});
    tap("getBtn");
    EXPECT_EQ(toast(), said) << status;
    EXPECT_TRUE(driver().isEnabled("getBtn"));
    // Leaves time between the cases, so that the next toast is not confused with this one.
    step(2);
  }
  for (const int status : {9, -1}) {  // Statuses without words of their own.
    server().replace<req_help_money_draw>(notify_help_money_draw{.status = status});
    tap("getBtn");
    EXPECT_EQ(confirmTip(), "领取失败，请稍后再试") << status;
  }
  // Without a reply the first press stays pending, and the second must send nothing. The earlier
  // requests are forgotten so that the count covers these two presses alone.
  server().replaceWithSilence<req_help_money_draw>();
  server().forgetReceived();
  tap("getBtn");
  tap("getBtn");
  EXPECT_THAT(server().received<req_help_money_draw>(), SizeIs(1));
  EXPECT_EQ(server().received<req_help_money_draw>().front().role_id, context().user.getRoleID());
}

// This status opens a dialog instead of a toast, and confirming it leaves the relief page in
// place.
TEST_F(Relief, APlayerWhoIsNoVipIsOfferedTheVipService) {
  server().replace<req_help_money_draw>(notify_help_money_draw{.status = 1});
  open("LayerRelieve");
  tap("getBtn");
  EXPECT_EQ(text("Text_cont"), "您还不是尊享用户，是否成为尊享用户呢？");
  tap("Button_sure");
  EXPECT_TRUE(isVisible("layer_relieve"));
}

class TopUpPacket : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  // The amount is handed over as 64 bits, the type in which the large amount below fits.
  void openWith(std::int64_t amount) {
    context().ui.pushOnTopLayer("LayerActivityFllmMain", uiac::ac1, amount);
    settle();
  }
};

TEST_F(TopUpPacket, OnePacketOpensToShowTheAmountAndIsCollectedOnce) {
  // Held back so that the test decides when the claim is answered.
  server().replaceWithSilence<req_fllm_reward>();
  openWith(888);
  // There is nothing to collect until a packet has opened.
  EXPECT_FALSE(isVisible("CollectButton_2"));
  tap("redPacket2/packet_touch");
  tap("redPacket3/packet_touch");  // While the first still opens.
  step(1.5);
  ASSERT_TRUE(isVisible("CollectButton_2"));
  EXPECT_EQ(text("redPacket2/amount"), "888");
  // The second packet was pressed too late, so it never got an amount to show.
  EXPECT_FALSE(context().ui.getCurLayer()->findNode("redPacket3").getNode("amount"));

  tap("CollectButton_2");
  tap("CollectButton_2");
  step(2);
  EXPECT_THAT(server().received<req_fllm_reward>(), SizeIs(1));
  // The answer comes by hand after both presses, and it alone brings up the result page.
  server().push(notify_fllm_reward{.rlt = 0});
  step(1);
  EXPECT_FALSE(isOpen("layer_activity_fllm_main"));
  ASSERT_TRUE(isOpen("layer_activity_fllm_rusult"));
  // The result page has a button of the same name, which leads to the invite page.
  tap("CollectButton_2");
  EXPECT_TRUE(isVisible("layer_invitefriend"));
}

TEST_F(TopUpPacket, ARefusedClaimClosesWithoutAResult) {
  server().replace<req_fllm_reward>(notify_fllm_reward{.rlt = 1});
  // 2 to the power of 40, 1099511627776, lies far beyond 32 bits and must still be shown in full.
  openWith(std::int64_t{1} << 40);
  tap("redPacket1/packet_touch");
  step(1.5);
  EXPECT_EQ(text("redPacket1/amount"), "1099511627776");
  tap("CollectButton_2");
  step(2);
  EXPECT_EQ(toast(), "领取失败，请联系客服!");
  // The page stays for a moment with the toast and closes after it.
  step(1);
  EXPECT_FALSE(isOpen("layer_activity_fllm_main"));
  EXPECT_FALSE(isOpen("layer_activity_fllm_rusult"));
}

TEST_F(TopUpPacket, WithoutAShareAddressTheResultPageShowsNoCode) {
  // Without an address there is nothing to encode, so the picture stays without children and a
  // text takes its place.
  context().settings.SHARE_URL.clear();
  open("LayerActivityFllmRusult");
  EXPECT_TRUE(isVisible("Text_noLink"));
  EXPECT_THAT(
      context().ui.getLayerByName("layer_activity_fllm_rusult")->findNode("Image_1").children(),
      IsEmpty());
}

}  // namespace
}  // namespace pemo
