/*
 * Plays the fortune tree pages against the sandbox server: watering, fertilising, scratch cards,
 * tasks, gifts, invites and the ranking. The tests compare what the page shows with the server's
 * own tree state and with the requests it received, so a page that merely looks right still fails.
 * Each test starts in the hall and goes through enterTree() before it touches the tree. The last
 * three cut the connection, before a request leaves or before its answer arrives, and check what
 * the page shows after reconnect().
 */
#include "sandbox/features/fortune_tree.h"

#include "engine/widgets/list_view.h"
#include "protocol/records/mail.h"
#include "sandbox/features/mail.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The totals in the tests follow from the account's starting stock of 1250 water and one bag of
// fertiliser.
class FortuneTreeJourney : public WorldTest {
 protected:
  void SetUp() override {
    sandbox.feature<sandbox::FortuneTree>().openAll();
    toHall();
  }
  // Gives a reference into the server's state, so a test can read the expected values from it and
  // can also write to it to set up a situation. Copy a value first if it is to be compared with a
  // later one.
  sandbox::FortuneTree::Tree& tree() {
    return sandbox.feature<sandbox::FortuneTree>().treeOf(account());
  }
  void enterTree() {
    tap("Button_fortunetree");
    untilVisible("layer_fortunetree_main/Txt_water");
    settle();
  }
  // Looks a row up by its tag and not by its place in the list, so the order of the rows does not
  // matter. FAIL() returns from this function only, which must therefore return void; the test
  // that called it runs on.
  void tapRow(int tag) {
    for (Node* row : driver().find("ListView_rank")->as<ListView>().items()) {
      if (row->tag() == tag) return driver().tapAt(row->findNode("btn_task").getWorldPos());
    }
    FAIL() << "no row " << tag;
  }
  /// Waits for the stock buttons to take touches again.
  void untilCalm() {
    // One untouchable button is enough to keep the wait going, so both must be free in the same
    // check.
    until(
        [&] {
          return driver().find("btn_add_water")->as<Widget>().isTouchable() &&
                 driver().find("btn_add_fertilizer")->as<Widget>().isTouchable();
        },
        10, "calm");
    settle();
  }
  bool touchable(std::string_view button) {
    return driver().find(button)->as<Widget>().isTouchable();
  }
  std::size_t rowsOf(std::string_view layer) {
    return driver().find(fmt::format("{}/ListView_rank", layer))->as<ListView>().itemCount();
  }
  // Closes from the top layer down to the tree's main page. The fertiliser tasks are named even
  // after a pass that never opened them, as when the tree itself offers the gift.
  void closeTreePages() {
    for (const char* layer : {"layer_fortunetree_alert", "layer_fortunetree_task_fertilizer",
                              "layer_fortunetree_main"}) {
      context().ui.closeLayerByName(layer, uiac::none);
    }
    settle();
  }
  // Lists the watering requests in the order received. The sign carries the type: a request of
  // type 2 with count 100 gives 100, and one of another type gives -100, so a wrong type fails the
  // same comparison as a wrong amount.
  std::vector<int> waterings() {
    std::vector<int> counts;
    for (const auto& request : server().received<req_dragon_fortune_fertilize_watering>()) {
      counts.push_back(request.type == 2 ? request.count : -request.count);
    }
    return counts;
  }
};

TEST_F(FortuneTreeJourney, WaterFertiliseAndLevelUp) {
  const std::int64_t coins = context().user.getMoney();
  enterTree();
  EXPECT_EQ(text("Txt_water"), "1250G");
  EXPECT_EQ(text("txt_tree"), "再浇水4次，施肥0次，即可领取888000奖励！");
  tap("btn_add_water");
  untilCalm();
  EXPECT_EQ(text("Txt_water"), "1150G");

  tap("btn_add_water_all");
  // Long enough for the growth to begin and short enough for the next press to fall within it.
  step(0.6);
  tap("btn_add_water");  // The tree grows: this press sends nothing.
  until([&] { return toast() == "您的发财树已升级，888000奖励已派发至您的邮件！"; }, 10,
        "the reward");
  // The first press spends 100 of 1250. The second spends the 1100 that whole hundreds allow out
  // of 1150, which leaves the 50G checked below. A third entry would mean that the press during
  // the growth was sent.
  EXPECT_THAT(waterings(), ElementsAre(100, 1100));
  // The reward waits in the mail.
  EXPECT_EQ(context().user.getMoney(), coins);
  const email& reward = context().user.getUserData().emails.front();
  EXPECT_EQ(reward.title, "发财树升级奖励");
  EXPECT_EQ(reward.attachments.at(0).award_value, 888'000);
  untilCalm();
  EXPECT_EQ(tree().level, 2);
  EXPECT_EQ(text("txt_level_reward"), "1880000");
  EXPECT_EQ(text("Txt_water"), "50G");

  step(2);
  tap("btn_add_fertilizer");
  untilCalm();
  EXPECT_EQ(text("Txt_fertilizer"), "0d");
  EXPECT_EQ(tree().fertilised, 1);
  // The only bag is gone, so this press must end in the hint about tasks.
  tap("btn_add_fertilizer");
  EXPECT_EQ(toast(), "化肥余额不足，快去完成任务获取更多的化肥吧！");
}

TEST_F(FortuneTreeJourney, ScratchAllThreeCards) {
  enterTree();
  tap("btn_scratch1");
  until([&] { return toast() == "恭喜您成功获得120G水滴！"; }, 3, "the first prize");
  step(2);
  // 1250 and the 120 of the first card. The second card pays coins by mail and leaves the water
  // alone, so the third brings it to 1370 + 300 = 1670.
  EXPECT_EQ(text("Txt_water"), "1370G");

  // The second card counts down while the player is away.
  const std::string before = text("content_node2/Txt_scratch");
  tap("closeBtn");
  step(20);
  enterTree();
  // These are strings, compared character by character, so a smaller text means less time only
  // while the countdown keeps its width.
  EXPECT_LT(text("content_node2/Txt_scratch"), before);
  until([&] { return driver().find("btn_scratch2")->as<Widget>().isTouchable(); }, 60, "card 2");
  tap("btn_scratch2");
  until([&] { return toast() == "恭喜您成功获得5000金币，请查收邮件！"; }, 3, "the coins");
  const email prize = sandbox.feature<sandbox::Mailbox>().mailsOf(account()).front();
  EXPECT_EQ(prize.title, "刮刮卡奖励");
  EXPECT_EQ(prize.attachments.at(0).award_value, 5'000);

  until([&] { return driver().find("btn_scratch3")->as<Widget>().isTouchable(); }, 120, "card 3");
  tap("btn_scratch3");
  until([&] { return toast() == "恭喜您成功获得300G水滴！"; }, 3, "the last prize");
  step(2);
  EXPECT_EQ(text("Txt_water"), "1670G");
  for (const auto& card : tree().cards) EXPECT_EQ(card.state, 3);
}

// Follows one reward through reading, a new launch and claiming. The sandbox's first mails are
// numbered 1 to 7, so the reward is mail 8.
TEST_F(FortuneTreeJourney, ALevelsRewardIsAMailThatCanBeReadFoundAgainAndClaimed) {
  const std::int64_t coins = account().role.money;
  enterTree();
  tap("btn_add_water_all");  // 1200 drops take the tree to level 2.
  until([&] { return toast() == "您的发财树已升级，888000奖励已派发至您的邮件！"; }, 10,
        "the reward");
  untilCalm();
  tap("closeBtn");
  tap("btn_mail");
  tap("Button_xitong");
  tap("mail_8");
  EXPECT_EQ(text("Text_title_content"), "发财树升级奖励");
  EXPECT_EQ(server().received<req_read_email>().back().email_id, "8");
  EXPECT_TRUE(isVisible("layer_mail/Button_get")) << "the read was refused";
  tap("layer_mail/btn_close");
  EXPECT_TRUE(isVisible("mail_8/Image_read"));

  // The read mark must come back after the launch, which shows that it does not live in the open
  // mail page alone.
  launch();
  toHall();
  tap("btn_mail");
  tap("Button_xitong");
  EXPECT_TRUE(isVisible("mail_8/Image_read"));
  tap("mail_8");
  tap("layer_mail/Button_get");
  EXPECT_EQ(toast(), "领取成功");
  EXPECT_FALSE(isVisible("mail_8"));
  tap("btn_back");
  // The server's balance, the client's copy and the text on screen are checked apart, as each
  // could miss the claim by itself.
  EXPECT_EQ(account().role.money, coins + 888'000);
  EXPECT_EQ(context().user.getMoney(), coins + 888'000);
  EXPECT_EQ(text("Text_coin"), std::to_string(coins + 888'000));
}

TEST_F(FortuneTreeJourney, EarnWaterAndFertiliserFromTasksAndFriends) {
  enterTree();
  tap("btn_water");
  untilVisible("layer_fortunetree_task_water/Panel_cell");
  settle();
  tapRow(4);  // 3 rounds of 20.
  until([&] { return toast() == "恭喜您成功领取60G水滴！"; }, 3, "the task's water");
  settle();
  tap("btn_getall");
  settle();
  step(3);
  EXPECT_FALSE(isVisible("layer_fortunetree_task_water"));
  // The single task gives 1250 + 60 = 1310, and collecting the rest must add more. The exact sum
  // is taken from the server, so the test does not depend on what each task pays.
  const int water = tree().water;
  EXPECT_GT(water, 1310);
  EXPECT_EQ(text("Txt_water"), fmt::format("{}G", water));

  tap("btn_fertilizer");
  step(1);
  tapRow(2);  // The first friend's help.
  settle();
  EXPECT_EQ(toast(), "恭喜您成功领取1袋化肥！");
  step(3);
  // The starting bag and the one from the first friend.
  EXPECT_EQ(text("Txt_fertilizer"), "2d");
  tap("btn_fertilizer");
  step(1);
  tapRow(2);  // The second friend's help brings a gift to draw.
  settle();
  tap("btn_random");
  // Gives the draw time to run to its prize before the text is read.
  step(3.2);
  EXPECT_EQ(text("txt_gift"), "x200G");
  tap("btn_get");
  EXPECT_EQ(toast(), "恭喜您成功获得200G水滴！");
  step(3);
  EXPECT_EQ(text("Txt_water"), fmt::format("{}G", water + 200));

  tap("layer_fortunetree_task_fertilizer/btn_close");  // It stayed beneath the alert.
  tap("btn_invite");
  settle();
  EXPECT_EQ(text("txt_name2"), "快乐的***星们呀");
  tap("layer_fortunetree_invite/btn_close");
  tap("btn_rank");
  settle();
  // The player's own cell is apart from the list: rank 13 comes right after the twelve rows.
  EXPECT_EQ(text("Panel_cell_self/txt_rank"), "13");
  EXPECT_THAT(driver().find("ListView_rank")->as<ListView>().items(), SizeIs(12));
  tap("btn_close1");
  tap("btn_help");
  EXPECT_TRUE(isVisible("layer_fortunetree_help"));
  tap("layer_fortunetree_help/btn_close");
  EXPECT_FALSE(isVisible("layer_fortunetree_help"));
}

TEST_F(FortuneTreeJourney, ACardThatTheLineTookIsDrawnAsTheServerHasIt) {
  enterTree();
  // The opening cannot leave: the card waits to be scratched still.
  tapAsTheLineDrops("btn_scratch1");
  reconnect();
  EXPECT_TRUE(isVisible("content_node1/scratch_wait_cover"));
  EXPECT_TRUE(touchable("btn_scratch1"));
  EXPECT_THAT(server().received<req_dragon_fortune_open_guaguacard>(), testing::IsEmpty());

  // The server scratches it, and its answer is lost.
  tapLosingTheReply("btn_scratch1");
  reconnect();
  EXPECT_EQ(text("content_node1/sctatch_water_num"), "120");
  EXPECT_FALSE(touchable("btn_scratch1"));
  EXPECT_FALSE(isVisible("img_hand_scratch"));
  EXPECT_EQ(text("Txt_water"), "1370G");
  tap("btn_scratch1");
  EXPECT_NE(toast(), "刮奖失败，请稍后再试！");
  // One request in all, the one whose answer was lost. The tap on the scratched card sent nothing.
  EXPECT_THAT(server().received<req_dragon_fortune_open_guaguacard>(), SizeIs(1));
}

// Runs four passes, by where the gift is opened and by whether the draw reaches the server. Either
// way giftsDrawn must grow by exactly one per pass: through the lost draw itself, or through the
// second tap once the line is back.
TEST_F(FortuneTreeJourney, AGiftWhoseDrawTheLineTookIsOfferedWhileItWaits) {
  struct Case {
    bool fromTasks;  ///< Opened from the fertiliser tasks, else by the tree's own state.
    bool leaves;     ///< The draw is made and its answer lost, else it never leaves.
  };
  for (const Case c :
       {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(fmt::format("from the tasks {}, leaves {}", c.fromTasks, c.leaves));
    const int drawn = tree().giftsDrawn;
    // The passes share one tree, so the invite and the task are set up afresh each time. Type 4
    // makes the tree offer the gift on entry, and 0 leaves that to the task row.
    tree().inviteRewardType = c.fromTasks ? 0 : 4;
    tree().inviteName = "小鱼儿";
    tree().fertiliserTasks[1].state = 1;
    tree().fertiliserTasks[1].complete_count = 2;
    enterTree();
    if (c.fromTasks) {
      tap("btn_fertilizer");
      step(1);
      tapRow(2);
    }
    untilVisible("layer_fortunetree_alert/btn_random");
    settle();
    if (c.leaves) {
      tapLosingTheReply("btn_random");
    } else {
      tapAsTheLineDrops("btn_random");
    }
    reconnect();
    EXPECT_EQ(tree().giftsDrawn, drawn + (c.leaves ? 1 : 0));
    if (c.leaves) {
      EXPECT_FALSE(isOpen("layer_fortunetree_alert")) << "nothing is left to draw";
    } else {
      EXPECT_TRUE(isVisible("Node_show_random"));
      EXPECT_FALSE(isVisible("node_random_ani"));
      tap("btn_random");
      step(3.2);
      EXPECT_TRUE(isVisible("Node_prize"));
      EXPECT_EQ(tree().giftsDrawn, drawn + 1);
    }
    closeTreePages();
  }
}

TEST_F(FortuneTreeJourney, ThePagesBesideTheTreeFillOnceTheLineIsBack) {
  struct Case {
    const char* button;
    const char* layer;
    // Reads the page anew at each call, so the same function serves before and after the
    // reconnect.
    std::function<std::string()> shown;
    const char* filled;
  };
  const Case cases[] = {
      {"btn_rank", "layer_fortunetree_rank",
       [&] { return text("layer_fortunetree_rank/Panel_cell_self/txt_rank"); }, "13"},
      {"btn_invite", "layer_fortunetree_invite",
       [&] { return text("layer_fortunetree_invite/txt_name2"); }, "快乐的***星们呀"},
      {"btn_water", "layer_fortunetree_task_water",
       [&] { return std::to_string(rowsOf("layer_fortunetree_task_water")); }, "11"},
      {"btn_fertilizer", "layer_fortunetree_task_fertilizer",
       [&] { return std::to_string(rowsOf("layer_fortunetree_task_fertilizer")); }, "2"},
  };
  enterTree();
  for (const Case& c : cases) {
    tapLosingTheReply(c.button);
    // Without this check a page that was filled despite the lost answer would pass, and the
    // reconnect would prove nothing.
    EXPECT_NE(c.shown(), c.filled) << c.layer;
    reconnect();
    EXPECT_EQ(c.shown(), c.filled) << c.layer;
    context().ui.closeLayerByName(c.layer, uiac::none);
    settle();
  }
  // What was answered is not asked again at a later reconnect.
  tap("btn_rank");
  reconnect();
  // The lost request, its repeat after the reconnect and the second tap make three. A fourth would
  // mean that the later reconnect asked again for an answered page.
  EXPECT_THAT(server().received<req_dragon_fortune_watering_competition>(), SizeIs(3));
}

}  // namespace
}  // namespace pemo
