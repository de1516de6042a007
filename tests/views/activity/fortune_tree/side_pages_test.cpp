/*
 * Covers the pages around the tree: the gift alert, the invitation page and the watering ranking.
 * Replies, or the sandbox's own tree state, are planted before the step that needs them, and the
 * tests then read labels, pictures and toasts. openAlert hands the alert its data directly, while
 * one test reaches the gift from the tree page and lets the sandbox draw it. Claims and draws are
 * also checked by the requests received or the events raised.
 */
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/sprite.h"
#include "sandbox/features/fortune_tree.h"
#include "services/events/msg_event.h"
#include "services/events/record_events.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"
#include "views/activity/fortune_tree/tree.h"

namespace pemo {
namespace {

using fortune_tree::AlertData;
using testing::SizeIs;

class TreeSidePages : public WorldTest {
 protected:
  void SetUp() override {
    sandbox.feature<sandbox::FortuneTree>().openAll();
    toHall();
  }
  // The alert takes its type and name from the data pushed with it, so no reply has to be planted
  // for it to open.
  void openAlert(AlertData alert) {
    context().ui.pushOnTopLayer("layerFortuneTreeAlert", uiac::ac1, alert);
    settle();
  }
  std::string picture(std::string_view path) {
    return driver().find(path)->as<Sprite>().picturePath();
  }
};

TEST_F(TreeSidePages, TheAlertClaimsAFriendsBag) {
  // Declared ahead of the listener and so destroyed after it; the handler writes here by
  // reference.
  std::vector<event::notify_increase_fertilizer> gains;
  const struct : Tracked {
  } listener;
  context().events.regEvent<event::notify_increase_fertilizer>(
      &listener, "gain",
      [&](const event::notify_increase_fertilizer& gain) { gains.push_back(gain); });

  openAlert({.type = 1, .name = "Tom"});
  EXPECT_EQ(text("txt_content"), "恭喜您邀请了好友:\nTom\n获得“化肥”一袋！");
  EXPECT_EQ(text("txt_gift"), "x1袋");
  EXPECT_TRUE(isVisible("Node_prize/gift3"));
  // A success result with a count of 0 is still a refusal: it brings the failure toast and no
  // event.
  server().replace<req_dragon_fortune_get_fertilizer>(
      notify_dragon_fortune_get_fertilizer{.fertilizer_count = 0, .result = 1});
  tap("btn_get");
  EXPECT_EQ(toast(), "领取失败，请稍后再试！");
  EXPECT_TRUE(gains.empty());

  server().replace<req_dragon_fortune_get_fertilizer>(notify_dragon_fortune_get_fertilizer{
      .fertilizer_count = 1, .is_get_gift = 1, .nickname2 = "Ann", .result = 1});
  openAlert({.type = 1, .name = "Tom"});
  tap("btn_get");
  settle();
  // The refused claim was recorded too, so back() picks the later one. The reward type sent is the
  // alert's own type.
  EXPECT_EQ(server().received<req_dragon_fortune_get_fertilizer>().back().reward_type, 1);
  ASSERT_THAT(gains, SizeIs(1));
  EXPECT_TRUE(gains[0].is_from_alert);
  EXPECT_FALSE(isVisible("layer_fortunetree_alert"));
}

TEST_F(TreeSidePages, TheDrawnGiftIsAnnouncedByItsKind) {
  struct Case {
    int kind, count;
    const char* shown;
    const char* toast;
  };
  // The kind picks both the node, gift1 to gift3, and the unit: 20 of kind 1 reads x20G, 500 of
  // kind 2 reads x500 and 1 of kind 3 reads x1袋.
  for (const Case& c : {Case{1, 20, "x20G", "恭喜您成功获得20G水滴！"},
                        Case{2, 500, "x500", "恭喜您成功获得500金币，请查收邮件！"},
                        Case{3, 1, "x1袋", "恭喜您成功获得1袋化肥！"}}) {
    server().replace<req_dragon_fortune_invite_friend_get_gift>(
        notify_dragon_fortune_invite_friend_get_gift{
            .gift_type = c.kind, .gift_count = c.count, .left_water_count = 120, .result = 1});
    openAlert({.type = 4, .name = "Ann"});
    tap("btn_random");
    EXPECT_TRUE(isVisible("node_random_ani"));
    step(3);
    EXPECT_TRUE(isVisible(fmt::format("Node_prize/gift{}", c.kind))) << c.kind;
    EXPECT_EQ(text("txt_gift"), c.shown);
    tap("btn_get");
    EXPECT_EQ(toast(), c.toast);
    settle();
  }
  const auto draw = server().received<req_dragon_fortune_invite_friend_get_gift>().back();
  // An alert opened on its own sends its type, 4, and no task, which is 0.
  EXPECT_EQ(draw.reward_type, 4);
  EXPECT_EQ(draw.task_id, 0);
}

TEST_F(TreeSidePages, AFertiliserGiftFillsTheStockOnTheTree) {
  // Held by reference, so these writes change the sandbox's own tree; they must come before the
  // page opens and shows it.
  auto& tree = sandbox.feature<sandbox::FortuneTree>().treeOf(account());
  tree.fertiliser = 2;
  tree.inviteRewardType = 4;
  tree.giftsDrawn = 2;  // The next draw is fertiliser.
  open("layerFortuneTreeMain");
  settle();
  tap("btn_random");
  step(3);
  tap("btn_get");
  EXPECT_EQ(toast(), "恭喜您成功获得1袋化肥！");
  step(2);
  // The two bags in stock and the one just drawn make 3.
  EXPECT_EQ(text("Txt_fertilizer"), "3d");
}

TEST_F(TreeSidePages, FriendsShowMaskedAndTheirHeadsByNumberOnly) {
  // The first name has nine characters: the first three and the last three stay, and the middle
  // three become asterisks. A head photo that is not a number falls back to head 1001 and is not
  // used as a path.
  server().replace<req_dragon_fortune_invite_friend>(
      notify_dragon_fortune_invite_friend{.nickname1 = "八个汉字的好友名字",
                                          .head_photo1 = "../../../secret",
                                          .nickname2 = "",
                                          .head_photo2 = ""});
  open("layerFortuneTreeInvite");
  EXPECT_EQ(text("txt_name1"), "八个汉***友名字");
  EXPECT_EQ(picture("img_head1"), "res/hall/player_info/head/head_1001.png");
  EXPECT_TRUE(isVisible("Image_frame1"));
  EXPECT_FALSE(isVisible("btn_invite1"));
  // An empty nickname marks a free place: a question mark, the picture for adding and no frame,
  // with its button there to tap.
  EXPECT_EQ(text("txt_name2"), "?");
  EXPECT_EQ(picture("img_head2"), "res/hall/huodong/fortunetree/fortune_invite_add.png");
  EXPECT_FALSE(isVisible("Image_frame2"));
  tap("btn_invite2");
  EXPECT_TRUE(isVisible("layer_invitefriend"));
}

TEST_F(TreeSidePages, TheRankingCountsDownToItsEnd) {
  // 90061 is 86400 + 3600 + 60 + 1, one each of days, hours, minutes and seconds; unlike the
  // scratch cards, this countdown keeps its days.
  server().replace<req_dragon_fortune_watering_competition>(
      notify_dragon_fortune_watering_competition{.remain_seconds = 90'061});
  open("layerFortuneTreeRank");
  EXPECT_EQ(text("txt_date"), "剩余时间：01:01:01:01");
  EXPECT_TRUE(isVisible("txt_none"));
  EXPECT_EQ(text("Panel_cell_self/txt_rank"), "0");
  EXPECT_EQ(text("Panel_cell_self/txt_water_times"), "0次");
  tap("btn_close1");

  // The record of rank 5, listed first, goes to the player's own row; the other two fill the list
  // by rank and not in the order received.
  server().replace<req_dragon_fortune_watering_competition>(
      notify_dragon_fortune_watering_competition{
          .watering_list = {{.nickname = "我", .level = 3, .watering_count = 8, .rank = 5},
                            {.nickname = "二", .level = 99, .rank = 2},
                            {.nickname = "一", .level = 6, .rank = 1}},
          .remain_seconds = 1});
  open("layerFortuneTreeRank");
  EXPECT_EQ(text("Panel_cell_self/txt_water_times"), "8次");
  const auto rows = driver().find("ListView_rank")->as<ListView>().items();
  ASSERT_THAT(rows, SizeIs(2));
  EXPECT_EQ(rows[0]->findNode<Label>("txt_nickname").text(), "一");
  // Level 99 gets the picture of level 6, so a high level does not ask for a picture by its own
  // number.
  EXPECT_EQ(rows[1]->findNode<Sprite>("img_level").picturePath(),
            "res/hall/huodong/fortunetree/fortune_rank_lv6.png");
  step(1);
  EXPECT_EQ(text("txt_date"), "活动已结束！");
  tap("btn_close");
  settle();
  EXPECT_TRUE(isVisible("layer_fortunetree_task_water"));
}

TEST_F(TreeSidePages, TheRankingStopsCountingAsItCloses) {
  server().replace<req_dragon_fortune_watering_competition>(
      notify_dragon_fortune_watering_competition{.remain_seconds = 100});
  open("layerFortuneTreeRank");
  const Label& left = driver().find("txt_date")->as<Label>();
  const std::string first = left.text();
  // Starting from a tick, 0.9 and 0.12 seconds make 1.02, so a countdown still running would
  // change the label before the last check.
  until([&] { return left.text() != first; }, 2, "a tick");
  step(0.9);
  const std::string shown = left.text();
  // The next tick falls within the closing animation, while the page is still drawn.
  context().ui.closeLayerByName("layer_fortunetree_rank", uiac::ac2);
  step(0.12);
  EXPECT_EQ(left.text(), shown);
}

}  // namespace
}  // namespace pemo
