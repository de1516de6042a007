/*
 * Checks the main page of the fortune tree: watering, fertilising, growing, the alerts for a
 * friend's help, and what happens when the line is lost. A test sets the account's tree in the
 * sandbox or replaces a server reply, opens the page, taps, and compares the page's texts, locks
 * and clips with the requests that went out. The tree must be set before the page opens, because
 * the page draws the state it is sent then. A reply starts an animation during which the buttons
 * are locked, so many checks wait for the tree's clip to return to idle.
 */
#include "engine/clips/clip_player.h"
#include "engine/widgets/loading_bar.h"
#include "protocol/records/hall.h"
#include "protocol/records/login.h"
#include "sandbox/features/fortune_tree.h"
#include "services/events/msg_event.h"
#include "services/events/record_events.h"
#include "tests/support/world_test.h"
#include "ui/busy_overlay.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Tree = sandbox::FortuneTree::Tree;

class TreeMainPage : public WorldTest {
 protected:
  // The sandbox's feature is opened before the hall is entered, so the hall already finds it open.
  void SetUp() override {
    feature().openAll();
    toHall();
  }

  sandbox::FortuneTree& feature() { return sandbox.feature<sandbox::FortuneTree>(); }
  Tree& tree() { return feature().treeOf(account()); }
  void openTree() {
    open("layerFortuneTreeMain");
    settle();
  }
  // Folds both kinds of request into one list of signed numbers: water (type 2) is positive and
  // anything else negative. A watering of 100 reads 100 and one use of fertiliser reads -1.
  std::vector<int> wateringCounts() {
    std::vector<int> counts;
    for (const auto& request : server().received<req_dragon_fortune_fertilize_watering>()) {
      counts.push_back(request.type == 2 ? request.count : -request.count);
    }
    return counts;
  }
  /// The clip that the tree plays now.
  std::string_view treeClip() {
    Node* holder = driver().find("ani_tree");
    const auto children = holder->children();
    // The last child is the newest clip. With no clip there is an empty name, so a wait for "idle"
    // simply goes on.
    return children.empty() ? "" : children.back()->as<ClipPlayer>().current();
  }
  float bar() { return driver().find("sld_tree")->as<LoadingBar>().percent(); }
  bool touchable(std::string_view button) {
    return driver().find(button)->as<Widget>().isTouchable();
  }
  /// A watering that takes the tree from level 1 to 3.
  notify_dragon_fortune_fertilize_watering leapToThree() {
    // Call this before openTree, so the page starts from level 1. The canned reply takes the place
    // of the sandbox's own handling and jumps straight to level 3. It is returned so that a test
    // can push it a second time.
    tree() = {.level = 1, .watered = 0, .water = 1000};
    const notify_dragon_fortune_fertilize_watering leap{
        .left_water_count = 900, .tree_level = 3, .watering_count = 0, .result = 1};
    server().replace<req_dragon_fortune_fertilize_watering>(leap);
    return leap;
  }
  bool heard(std::string_view sound) {
    // Matches part of a path against everything in the record, so a sound from an earlier step
    // counts as well.
    for (const std::string& effect : driver().audio().record().effects) {
      if (effect.find(sound) != effect.npos) return true;
    }
    return false;
  }
};

TEST_F(TreeMainPage, WatersTheStockInHundreds) {
  struct Case {
    int stock;
    const char* button;
    std::vector<int> sent;
  };
  // Water goes out in whole hundreds: 99 is too little and sends nothing, 100 sends 100, and using
  // all of 1250 sends 1200 and leaves 50.
  for (const Case& c : {Case{99, "btn_add_water", {}}, Case{100, "btn_add_water", {100}},
                        Case{1250, "btn_add_water_all", {1200}}}) {
    tree() = {.level = 2, .watered = 0, .water = c.stock};
    // Forgets the requests of the round before, so that the counts compared below belong to this
    // case alone.
    server().forgetReceived();
    openTree();
    tap(c.button);
    if (c.sent.empty()) EXPECT_EQ(toast(), "水滴余额不足，快去完成任务获取更多的水滴吧！");
    step(2);
    EXPECT_EQ(wateringCounts(), c.sent) << c.stock;
    if (!c.sent.empty()) EXPECT_TRUE(heard("fortunetree/water"));
    // The page is closed and opened again for each case, since it takes its stock from the state
    // sent at opening.
    context().ui.closeLayerByName("layer_fortunetree_main", uiac::none);
    settle();
  }
}

TEST_F(TreeMainPage, DrawsTheStepToTheNextLevel) {
  tree() = {.level = 0, .watered = 4400, .fertilised = 0, .water = 100, .fertiliser = 0};
  openTree();
  // 4400 is half of this level's 8800, so the bar stands at 50 and (8800 - 4400) / 100 = 44
  // waterings are left.
  EXPECT_EQ(text("txt_tree"), "再浇水44次，施肥1次，即可领取388000奖励！");
  EXPECT_EQ(text("txt_level_reward"), "388000");
  EXPECT_FLOAT_EQ(bar(), 50);
  EXPECT_EQ(text("Txt_fertilizer"), "0d");
  tap("btn_add_fertilizer");
  EXPECT_EQ(toast(), "化肥余额不足，快去完成任务获取更多的化肥吧！");
  // With no fertiliser in stock the tap ends in the toast and sends no request.
  EXPECT_THAT(wateringCounts(), IsEmpty());
}

TEST_F(TreeMainPage, AskForFertiliserOnceTheWaterIsIn) {
  // 8850 is 50 more than the level needs. The waterings left stop at 0 instead of going negative,
  // while the bar's text still gives the true count, 8850 / 100 = 88.5.
  tree() = {.level = 0, .watered = 8'850, .fertilised = 0, .water = 0, .fertiliser = 1};
  openTree();
  EXPECT_EQ(text("txt_tree"), "再浇水0次，施肥1次，即可领取388000奖励！");
  EXPECT_EQ(text("txt_bar"), "您当前浇水88.5次，再施肥1次即可升级!");
  EXPECT_TRUE(isVisible("img_hand_fertilizer"));
  tap("btn_add_fertilizer");
  // Waits for three things: the clip is idle again, the fertiliser's picture is back, and the
  // sandbox's own tree has risen to level 1.
  until([&] { return treeClip() == "idle" && isVisible("img_fertilizer") && tree().level == 1; });
  EXPECT_THAT(wateringCounts(), ElementsAre(-1));
  EXPECT_TRUE(heard("fortunetree/fertilize"));
}

TEST_F(TreeMainPage, ShowsEveryLevelOfALeapAndPaysTheLastOnce) {
  leapToThree();
  openTree();
  tap("btn_add_water");
  until([&] { return treeClip() == "growup"; }, 5, "the first grow-up");
  // Going from 1 to 3 passes through level 2, whose reward of 888000 is shown with a full bar.
  // Only the last reward, 1880000, is named in the closing toast.
  until([&] { return text("txt_tree") == "恭喜您获得888000奖励！"; }, 5, "the level between");
  EXPECT_FLOAT_EQ(bar(), 100);
  tap("btn_add_water");  // Still growing: nothing goes out.
  until([&] { return treeClip() == "idle"; }, 8, "the new tree");
  EXPECT_EQ(toast(), "您的发财树已升级，1880000奖励已派发至您的邮件！");
  // A single 100 in the list shows that the tap made during the growth sent nothing.
  EXPECT_THAT(wateringCounts(), ElementsAre(100));
  EXPECT_EQ(text("txt_tree"), "再浇水1250次，施肥2次，即可领取3880000奖励！");
  EXPECT_TRUE(heard("fortunetree/growup"));
}

TEST_F(TreeMainPage, AReplyThatNobodyAskedForLeavesTheGrowUpAlone) {
  const auto leap = leapToThree();
  openTree();
  tap("btn_add_water");
  until([&] { return text("txt_tree") == "恭喜您获得888000奖励！"; }, 5, "the level between");
  // The same reply arrives once more in the middle of the growth. It must neither start the growth
  // again nor unlock the buttons.
  server().push(leap);
  std::vector<std::string> lines;
  until(
      [&] {
        // Keeps each text once as it changes, so one that shows only for a short time is caught
        // too.
        if (lines.empty() || lines.back() != text("txt_tree")) lines.push_back(text("txt_tree"));
        const bool grown = treeClip() == "idle";
        if (!grown) EXPECT_FALSE(touchable("btn_add_water")) << "while it grows";
        return grown;
      },
      8, "the new tree");
  // 388000 is the reward of level 0. Seeing it here would mean that the growth had been replayed
  // from too low a level.
  EXPECT_THAT(lines, testing::Not(testing::Contains("恭喜您获得388000奖励！")));
  EXPECT_EQ(toast(), "您的发财树已升级，1880000奖励已派发至您的邮件！");
  EXPECT_TRUE(touchable("btn_add_water"));
}

TEST_F(TreeMainPage, WhatAnAnswerLocksTakesNoTouchFromItsFrameOn) {
  leapToThree();
  openTree();
  // Water gained from elsewhere locks the buttons as well, while the gain is being shown. The two
  // seconds stepped below let that finish.
  context().events.sendEvent(
      event::notify_increase_water{.increase_water_count = 100, .left_water_count = 1100});
  EXPECT_FALSE(touchable("btn_add_water_all")) << "a gain";
  step(2);
  driver().tap("btn_add_water");
  // Waits only until the busy overlay goes, which is when the reply has come, and checks the lock
  // at once. A later check would miss a frame in which a second tap could slip in.
  until([&] { return !context().busy.LoadingUIMgr.isShown(); }, 2, "the reply");
  EXPECT_FALSE(touchable("btn_add_fertilizer")) << "the level rises";
}

TEST_F(TreeMainPage, ASessionThatEndsUnderAGrowUpLetsItFinish) {
  leapToThree();
  openTree();
  tap("btn_add_water");
  until([&] { return treeClip() == "growup"; }, 5, "the grow-up");
  // Signed in elsewhere: the session ends, and the app with it once the tip is confirmed.
  server().push(notify_sys_msg{.code = 101});
  // The growth runs to its end with the toast and the new texts, although the session is already
  // over. The tip about the other login is there as well.
  until([&] { return treeClip() == "idle"; }, 8, "the new tree");
  EXPECT_EQ(toast(), "您的发财树已升级，1880000奖励已派发至您的邮件！");
  EXPECT_EQ(text("txt_tree"), "再浇水1250次，施肥2次，即可领取3880000奖励！");
  EXPECT_EQ(confirmTip(), "重复登录");
}

TEST_F(TreeMainPage, AWateringLostWithTheLineIsOfferedAgain) {
  tree() = {.level = 2, .watered = 0, .water = 500, .fertiliser = 2};
  openTree();
  server().replaceWithSilence<req_dragon_fortune_fertilize_watering>();
  tap("btn_add_water");
  EXPECT_FALSE(touchable("btn_add_water_all"));
  // The answer never comes, so only the reconnection can release the buttons. The request is not
  // repeated, as the server may already have counted it.
  reconnect();
  EXPECT_TRUE(touchable("btn_add_water"));
  EXPECT_TRUE(touchable("btn_add_water_all"));
  EXPECT_THAT(wateringCounts(), ElementsAre(100)) << "nothing goes out again by itself";

  server().replace<req_dragon_fortune_fertilize_watering>(notify_dragon_fortune_fertilize_watering{
      .left_water_count = 400, .tree_level = 2, .watering_count = 100, .result = 1});
  tap("btn_add_water_all");
  step(2);
  EXPECT_THAT(wateringCounts(), ElementsAre(100, 500));
  // The stock shown is what the reply states, 400, and not the result of taking the 500 sent from
  // the 500 held.
  EXPECT_EQ(text("Txt_water"), "400G");
  EXPECT_TRUE(touchable("btn_add_water"));
}

TEST_F(TreeMainPage, AStateLostWithTheLineAtOpeningIsAskedForAgain) {
  tree() = {.level = 2, .watered = 0, .water = 500, .fertiliser = 2};
  server().faults.muted = true;  // The state is sent, and lost with the line.
  openTree();
  // Either sign is enough: the page is not ready as long as the button is locked or the stock is
  // not yet drawn.
  EXPECT_FALSE(touchable("btn_add_water") && text("Txt_water") == "500G");
  server().faults.muted = false;
  reconnect();
  EXPECT_EQ(text("Txt_water"), "500G");
  EXPECT_TRUE(touchable("btn_add_water"));
}

TEST_F(TreeMainPage, ARefusalForgetsWhatWasPending) {
  tree() = {.level = 2, .watered = 0, .water = 500, .fertiliser = 2};
  // A result of 0 is a refusal. The page must drop the watering it was holding, or the next good
  // reply would play the wrong animation.
  server().replace<req_dragon_fortune_fertilize_watering>(
      notify_dragon_fortune_fertilize_watering{.result = 0});
  openTree();
  tap("btn_add_water");
  EXPECT_EQ(toast(), "浇水失败，请稍后再试！");
  server().replace<req_dragon_fortune_fertilize_watering>(
      notify_dragon_fortune_fertilize_watering{.left_fertilizer = 1,
                                               .left_water_count = 500,
                                               .tree_level = 2,
                                               .fertilize_count = 1,
                                               .result = 1});
  tap("btn_add_fertilizer");
  step(0.3);
  // The fertiliser's own animation plays, not the refused watering's.
  EXPECT_FALSE(isVisible("img_fertilizer"));
  EXPECT_TRUE(isVisible("img_water"));
  step(2);
  EXPECT_EQ(text("Txt_fertilizer"), "1d");
}

TEST_F(TreeMainPage, HoldsWhatTheTableCannotDraw) {
  // Level 9 has no row in the table sent, and both stocks are negative. The page shows the stocks
  // as 0, hides the text and bar of the next step, and uses the picture of level 6.
  server().replace<req_dragon_fortune_info>(
      notify_dragon_fortune_info{.is_open = 1,
                                 .level = 9,
                                 .watering_count = 10,
                                 .tree_upgrade = {{1, 0, 0, 5}},
                                 .left_fertilizer_count = -3,
                                 .left_water_count = -50});
  openTree();
  EXPECT_EQ(text("Txt_water"), "0G");
  EXPECT_EQ(text("Txt_fertilizer"), "0d");
  EXPECT_FALSE(isVisible("txt_tree"));
  EXPECT_FALSE(isVisible("sld_tree"));
  EXPECT_EQ(driver().find("img_level")->as<Sprite>().picturePath(),
            "res/hall/huodong/fortunetree/fortune_level6.png");
  tap("btn_add_water");
  EXPECT_EQ(toast(), "水滴余额不足，快去完成任务获取更多的水滴吧！");

  // A step of no water draws an empty bar.
  server().replace<req_dragon_fortune_info>(notify_dragon_fortune_info{
      .is_open = 1, .level = 0, .fertilize_count = 1, .tree_upgrade = {{1, 0, 1, 5}}});
  context().ui.closeLayerByName("layer_fortunetree_main", uiac::none);
  openTree();
  // A share of a step of 0 cannot be worked out by division, so the bar has to come out as exactly
  // 0.
  EXPECT_FLOAT_EQ(bar(), 0);
}

TEST_F(TreeMainPage, BlinksTheWaterDotWhileWaterWaits) {
  openTree();
  EXPECT_TRUE(isVisible("waterdot"));
  server().replace<req_dragon_fortune_get_water_list>(notify_dragon_fortune_get_water_list{
      .water_task = {{.task_id = 2, .state = 2}, {.task_id = 1, .state = 3}}});
  // The event makes the page ask for the list again, so the new list has to be in place first.
  // Neither of its two tasks leaves water to collect, and the dot goes out.
  context().events.sendEvent(event::notify_refresh_tree_dot{});
  settle();
  EXPECT_FALSE(isVisible("waterdot"));
}

TEST_F(TreeMainPage, ClosingTellsTheHallToLookAgain) {
  openTree();
  // Opening the page sends requests of its own. Forgetting them leaves only those that closing
  // sends, one of each kind.
  server().forgetReceived();
  tap("closeBtn");
  EXPECT_FALSE(isVisible("layer_fortunetree_main"));
  EXPECT_THAT(server().received<req_dragon_fortune_claim_info>(), testing::SizeIs(1));
  EXPECT_THAT(server().received<req_dragon_fortune_get_water_list>(), testing::SizeIs(1));
}

TEST_F(TreeMainPage, AFriendsRewardOpensTheAlert) {
  // The pending reward is set on the sandbox's tree before opening, because the alert comes up by
  // itself when the page receives the state.
  tree().inviteRewardType = 3;
  tree().inviteName = "Tom";
  openTree();
  EXPECT_EQ(text("txt_content"), "恭喜您成功完成化肥任务,\n共获得“化肥”两袋！");
  EXPECT_EQ(text("txt_gift"), "x2袋");
}

TEST_F(TreeMainPage, ASecondHelpBringsItsGiftAfterTheBag) {
  // Only the alert's own claim leads on to a gift; the task list's never does.
  openTree();
  // This reply says that there is a gift, but it arrives as an event and not through the alert's
  // claim, so no alert may open.
  context().events.sendEvent(event::notify_increase_fertilizer{
      .reply = {.fertilizer_count = 1, .is_get_gift = 1, .nickname2 = "Bo", .result = 1}});
  step(3);
  EXPECT_FALSE(isVisible("layer_fortunetree_alert"));
  context().ui.closeLayerByName("layer_fortunetree_main", uiac::none);

  tree().inviteRewardType = 1;
  tree().inviteName = "Tom";
  tree().secondHelper = "Ann";
  // Starting from none makes the 1d further down prove that the claim added exactly one bag.
  tree().fertiliser = 0;
  openTree();
  tap("btn_get");
  // The claim first pays the bag, and the alert then comes back with the random gift from the
  // second helper.
  until([&] { return isVisible("layer_fortunetree_alert/Node_show_random"); }, 5, "the gift");
  settle();
  EXPECT_EQ(text("txt_content"), "恭喜您邀请了好友二次助力\nAnn\n获得随机大礼一份！！");
  EXPECT_EQ(text("Txt_fertilizer"), "1d");
  tap("btn_random");
  // The draw runs for about three seconds before its prize can be collected.
  step(3.2);
  tap("btn_get");
  EXPECT_EQ(toast(), "恭喜您成功获得200G水滴！");
  // The newest request is the draw, since the claim of the bag came before it.
  const auto draw = server().received<req_dragon_fortune_invite_friend_get_gift>().back();
  EXPECT_EQ(draw.reward_type, 4);
  EXPECT_EQ(draw.task_id, 0);
}

}  // namespace
}  // namespace pemo
