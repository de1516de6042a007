/*
 * Tests the share lottery in four parts: the treasure screen, the draw with its reels, the entry
 * details and the plain rules behind their texts. The screen stands for one room at a time; a
 * change of tier leaves the old room, waits for the reply, enters the next and takes that room's
 * round. Broadcasts then carry the round and the shares left, and a draw names its round. Tests
 * push such messages in awkward orders and read back the labels, the bar and the requests
 * received.
 */
#include "sandbox/features/share_lottery.h"

#include "base/random_source.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "games/game_mgr.h"
#include "protocol/records/room.h"
#include "sandbox/features/rooms.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/reels/ui_roll.h"
#include "ui/ui_mgr.h"
#include "views/treasure/share_lottery.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFirstRoom = sandbox::ShareLottery::kFirstRoom;

class ShareLottery : public WorldTest {
 protected:
  void SetUp() override {
    lottery().script.buyersAway = true;
    toHall();
    tap("Button_snatch_treasure");
    settle();
  }

  sandbox::ShareLottery& lottery() { return sandbox.feature<sandbox::ShareLottery>(); }
  void broadcast(int round, int left) {
    server().push(notify_yiyuan_broadcast_round{round, left});
    settle();
  }
  bool canBuy() { return driver().isEnabled("Button_attend"); }
  float barPercent() { return driver().find("LoadingBar_1")->as<LoadingBar>().percent(); }
  int round(int tier = 1) { return lottery().roundOf(kFirstRoom - 1 + tier); }
};

TEST_F(ShareLottery, EntersTheFirstTierAndShowsItsRound) {
  EXPECT_EQ(server().received<req_enter_room>().back().room_type_id, kFirstRoom);
  EXPECT_TRUE(context().games.getTtdbState());
  EXPECT_EQ(text("Text_nper"), lottery::roundText(round()));
  EXPECT_EQ(text("Text_remain"), fmt::format("剩余{}份", lottery().sharesLeft(kFirstRoom)));
  EXPECT_TRUE(canBuy());
}

TEST_F(ShareLottery, TheCountWrapsAndTheTotalFollows) {
  // One less than 1 wraps to 40 and one more than 40 to 1; at 10000 a share the total is 400000
  // and then 10000.
  tap("Button_reduce");
  EXPECT_EQ(text("Text_buy_num"), "40");
  EXPECT_EQ(text("Text_buy_total_num"), "400000");
  tap("Button_add");
  EXPECT_EQ(text("Text_buy_num"), "1");
  EXPECT_EQ(text("Text_buy_total_num"), "10000");
}

TEST_F(ShareLottery, OnlyTheCountAndBuyButtonsGiveUnderTheFinger) {
  const std::pair<const char*, float> cases[] = {{"Button_reduce", 0.95f},
                                                 {"Button_add", 0.95f},
                                                 {"Button_1_second", 1},
                                                 {"Button_attend", 0.95f}};
  // Each button is compared with its own scale at rest, which need not be 1. The release completes
  // the tap, so the third row changes the tier and the last one buys, as the final check shows.
  for (const auto& [path, shrunk] : cases) {
    SCOPED_TRACE(path);
    const float rest = driver().find(path)->scale().x;
    driver().press(path);
    EXPECT_FLOAT_EQ(driver().find(path)->scale().x, rest * shrunk);
    driver().release();
    settle();
  }
  EXPECT_TRUE(isVisible("layer_buy_success"));
}

TEST_F(ShareLottery, BuysWithExactlyEnoughCoinsAndNotWithACoinLess) {
  // The money is changed on the server's side and the role then pushed, or the client would go on
  // with its old sum.
  const auto carry = [&](int coins) {
    account().role.money = coins;
    server().push(account().role);
    settle();
  };
  carry(9'999);
  tap("Button_attend");
  EXPECT_EQ(confirmTip(), "金钱不足");
  EXPECT_THAT(server().received<req_yiyuan_buy>(), IsEmpty());

  carry(10'000);
  tap("Button_attend");
  tap("btn_confirm");
  ASSERT_EQ(server().received<req_yiyuan_buy>().size(), 1u);
  EXPECT_EQ(server().received<req_yiyuan_buy>().back().round, round());
  EXPECT_EQ(context().user.getMoney(), 0);
}

TEST_F(ShareLottery, TheBuyingStateFollowsTheRoundBroadcasts) {
  struct Case {
    int round, left;
    bool buying;
    float percent;
  };
  const int now = round();
  // Each row goes on from the state the one before left. A round has 500 shares, so 120 left is
  // 24% and 300 is 60%. After a sell-out the bar may move, but buying stays closed until the next
  // round.
  const Case cases[] = {
      {now, 0, false, 0},          {now, 120, false, 24},      // Sold out stays so in its round.
      {now + 1, 300, true, 60},    {now + 1, 0, false, 0},     // A new round sells again.
      {now + 1, 500, true, 100},   {now, 200, true, 100},      // A round already gone is ignored,
      {now + 1, 9'000, true, 100}, {now + 1, -4, true, 100}};  // as is a count beyond a round.
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("round {} with {} left", test.round, test.left));
    broadcast(test.round, test.left);
    EXPECT_EQ(canBuy(), test.buying);
    EXPECT_EQ(isVisible("Image_sold_out"), !test.buying);
    EXPECT_FLOAT_EQ(barPercent(), test.percent);
  }
}

TEST_F(ShareLottery, AChangeOfTierForgetsTheOldRoundUntilTheNewRoomTellsIts) {
  broadcast(round(), 0);
  // Without a reply to the leave the screen is held between the two rooms, where the new tier's
  // prize and price already show but no round is known.
  server().replaceWithSilence<req_leave_room>();
  tap("Button_1_second");
  EXPECT_EQ(text("Text_bonus"), "1500万金币");
  EXPECT_EQ(text("Text_unit_price"), "20000");
  EXPECT_EQ(text("Text_nper"), "第--期");
  EXPECT_FALSE(canBuy());
  // Broadcasts of the room that is being left are not taken for the new tier's.
  broadcast(round(), 250);
  EXPECT_FALSE(canBuy());

  // The withheld reply, pushed by hand: only now is the next room entered.
  server().push(notify_leave_room_result{.result = common_result::common_success});
  settle();
  EXPECT_EQ(server().received<req_enter_room>().back().room_type_id, kFirstRoom + 1);
  EXPECT_EQ(text("Text_nper"), lottery::roundText(round(2)));
  tap("Button_attend");
  EXPECT_EQ(server().received<req_yiyuan_buy>().back().round, round(2));
}

TEST_F(ShareLottery, AfterALeaveLostWithTheLineTheTierOnShowIsEnteredAgain) {
  server().faults.muted = true;  // The leave takes effect; its reply is lost.
  tap("Button_1_second");
  server().faults.muted = false;
  server().dropConnections();
  until([&] { return canBuy(); }, 30, "the second tier's round");
  EXPECT_EQ(server().received<req_enter_room>().back().room_type_id, kFirstRoom + 1);
  EXPECT_EQ(text("Text_nper"), lottery::roundText(round(2)));

  // Its broadcasts count again, and so do further changes of tier.
  broadcast(round(2), 0);
  EXPECT_FALSE(canBuy());
  server().push(notify_yiyuan_broadcast_lottery{round(2), 7, 1});
  settle();
  EXPECT_TRUE(isVisible("Layer_box"));
  tap("Layer_box/Button_close");
  tap("Button_1_third");
  EXPECT_EQ(server().received<req_enter_room>().back().room_type_id, kFirstRoom + 2);
  EXPECT_TRUE(canBuy());
}

TEST_F(ShareLottery, RepliesToNoRequestOfTheScreenChangeNothing) {
  // Both replies tell of a failure and would close the screen or raise a tip if a request were
  // waiting for them.
  server().push(notify_enter_room_result{.result = common_result::common_failed});
  server().push(notify_yiyuan_buy{.result = 2});
  settle();
  EXPECT_TRUE(isVisible("layer_treasure"));
  EXPECT_EQ(tip(), "");
  EXPECT_TRUE(canBuy());
}

TEST_F(ShareLottery, TheReceiptNamesTheRoundThatWasBoughtAndCountsWhatCameBack) {
  const int bought = round();
  // The next round is announced before the purchase is answered, so the receipt must remember the
  // round of the request and not read the current one.
  server().replace<req_yiyuan_buy>([&](sandbox::Connection& client, const req_yiyuan_buy&) {
    client.send(notify_yiyuan_broadcast_round{bought + 1, 500});
    // Forty shares are asked for but three come back: the receipt counts the 3, makes 3 x 10000 =
    // 30000 of them and sorts the numbers.
    client.send(notify_yiyuan_buy{.buy_num_list = {300, 12, 5}, .result = 1});
  });
  tap("Button_reduce");
  tap("Button_attend");
  EXPECT_EQ(text("layer_buy_success/Text_nper"), lottery::roundText(bought));
  EXPECT_EQ(text("layer_buy_success/Text_buy_num"), "3");
  EXPECT_EQ(text("layer_buy_success/Text_amount_num"), "30000");
  EXPECT_EQ(text("layer_buy_success/buying_number"), "5、12、300");
  tap("layer_buy_success/btn_close");

  server().replace<req_yiyuan_buy>(notify_yiyuan_buy{.result = 2});
  tap("Button_attend");
  EXPECT_EQ(confirmTip(), "购买失败");
  EXPECT_EQ(text("Text_buy_num"), "40");
}

TEST_F(ShareLottery, HistoryRowsAreCutAndATierChangeBlanksThemAtOnce) {
  tap("Button_history");
  // The rows are built a few at a time, so the test waits for them and not merely for the screen
  // to settle.
  until([&] { return driver().find("ListView_history")->as<ListView>().itemCount() >= 8; });
  EXPECT_FALSE(isVisible("Text_not_record"));

  // With the next request unanswered, the blank page can come only from the change of tier itself.
  server().replaceWithSilence<req_yiyuan_history>();
  tap("Button_3_third");
  EXPECT_TRUE(isVisible("Text_not_record"));
  EXPECT_EQ(server().received<req_yiyuan_history>().back().room_id, kFirstRoom + 2);

  const yiyuan_history_item draw{.round = 7,
                                 .lucky_num = 42,
                                 .money = 7'000'000,
                                 .nickname = "阿杰",
                                 .time = {2026, 3, 7, 9, 5, 0}};
  // Ten thousand rows come in and 100 are kept; the list fills over some time, hence the step.
  server().push(notify_yiyuan_history{std::vector(10'000, draw)});
  step(3);
  const ListView& list = driver().find("ListView_history")->as<ListView>();
  EXPECT_EQ(list.itemCount(), 100u);
  const Node& row = list.item(0);
  EXPECT_EQ(row.findNode<Label>("Text_prize").text(), "700万金币");
  EXPECT_EQ(row.findNode<Label>("Text_time").text(), "2026-3-7 9:5:0");
  EXPECT_FALSE(row.findNode("Text_people").isVisible());

  server().push(notify_yiyuan_history{});
  settle();
  EXPECT_TRUE(isVisible("Text_not_record"));
  EXPECT_FALSE(isVisible("ListView_history"));
}

TEST_F(ShareLottery, EntriesTellWonLostAndOpenRoundsApart) {
  // With 313 of 500 shares left, the open round is (500 - 313) / 500 = 37.4% complete.
  broadcast(round(), 313);
  // An entry has won when its lucky number is among those bought, as 12 is in the first; 13 is not
  // in the second, and 0 marks a round not drawn yet.
  server().replace<req_yiyuan_self_history>(notify_yiyuan_self_history{{
      {.round = 3, .lucky_num = 12, .money = 7'000'000, .buy_num_list = {300, 12}},
      {.round = 4, .lucky_num = 13, .money = 7'000'000, .buy_num_list = {300, 12}},
      {.round = 5, .lucky_num = 0, .money = 7'000'000, .buy_num_list = {88, 7}},
  }});
  tap("Button_my");
  const ListView& list = driver().find("ListView_my_award")->as<ListView>();
  ASSERT_EQ(list.itemCount(), 3u);
  const auto mark = [&](std::size_t row) {
    return list.item(row).findNode<Sprite>("Image_end").picturePath();
  };
  EXPECT_EQ(mark(0), "res/hall/treasure/zhngjiang.png");
  EXPECT_EQ(mark(1), "res/hall/treasure/weizhongjianh.png");
  EXPECT_EQ(mark(2), "res/hall/treasure/jinxing.png");
  EXPECT_EQ(list.item(2).findNode<Label>("Text_end").text(), "完成37.4%");
  EXPECT_FALSE(list.item(2).findNode("Text_number").isVisible());
  EXPECT_EQ(list.item(0).findNode<Label>("Text_people").text(), "300、12");

  // Another tier redraws the same rows with its own prize.
  tap("Button_4_third");
  EXPECT_EQ(list.item(0).findNode<Sprite>("Image_icon").picturePath(),
            "res/hall/treasure/icon_3.png");
  const Node& details = list.item(0).findNode("Button_all");
  driver().tapAt(details.toWorld(details.size().centre()));
  settle();
  EXPECT_EQ(text("layer_details/AtlasLabel_nper"), "3");
  EXPECT_EQ(text("layer_details/buying_number"), "12、300");
  EXPECT_EQ(text("layer_details/Text_buy_num"), "2份");
}

TEST_F(ShareLottery, RoundBroadcastsMoveOpenEntriesOnWithoutScrollingThePlayerBack) {
  broadcast(round(), 313);
  const self_history_item open{.round = round(), .money = 7'000'000, .buy_num_list = {88}};
  std::vector<self_history_item> entries(40, {.round = 3, .lucky_num = 12, .money = 7'000'000});
  // The first and the last entry are open: one row is built when the broadcast comes, the other
  // perhaps not yet, and both must end at (500 - 200) / 500 = 60%.
  entries.front() = entries.back() = open;
  server().replace<req_yiyuan_self_history>(notify_yiyuan_self_history{entries});
  tap("Button_my");
  ListView& list = driver().find("ListView_my_award")->as<ListView>();
  list.jumpToOffset(100);
  broadcast(round(), 200);  // While the last rows are still coming.
  step(1);
  ASSERT_EQ(list.itemCount(), 40u);
  EXPECT_FLOAT_EQ(list.offset(), 100);
  for (const std::size_t row : {0u, 39u})
    EXPECT_EQ(list.item(row).findNode<Label>("Text_end").text(), "完成60%");
}

TEST_F(ShareLottery, ARefusedEntryClosesTheScreenAndLeavesTheRoom) {
  tap("Button_close");
  sandbox.feature<sandbox::Rooms>().script.refusesEntry = true;
  // Counted after the first visit has closed, so the one more is the leave that follows the
  // refused entry.
  const auto leaves = server().received<req_leave_room>().size();
  tap("Button_snatch_treasure");
  EXPECT_EQ(confirmTip(), "该功能暂未开放!");
  EXPECT_FALSE(isVisible("layer_treasure"));
  EXPECT_EQ(server().received<req_leave_room>().size(), leaves + 1);
  EXPECT_EQ(context().ui.getCurScene().name(), SceneHall);
}

TEST_F(ShareLottery, ADrawOfAnotherRoundOpensNothing) {
  // A draw of the round before is passed over; the box opens only for the round on show.
  server().push(notify_yiyuan_broadcast_lottery{round() - 1, 7, 1});
  settle();
  EXPECT_FALSE(isVisible("Layer_box"));
  server().push(notify_yiyuan_broadcast_lottery{round(), 7, 1});
  settle();
  EXPECT_TRUE(isVisible("Layer_box"));
}

/// The draw, opened as the lottery opens it.
class LotteryDraw : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  void draw(int lucky, std::uint64_t winner) {
    context().ui.pushLayer(
        "LayerBox", uiac::ac1,
        lottery::Draw{{.round = 88, .lucky_num = lucky, .lucky_role_id = winner}, "高级宝藏"});
    settle();
  }

  /// The pictures of the middle row, left to right.
  std::vector<std::string> middleRow() {
    std::vector<std::string> pictures;
    for (int column = 1; column <= 3; ++column) {
      for (Node* cell : driver().find(fmt::format("Panel_roll_{}", column))->children()) {
        // Cells at height 240 make up the middle row; children that are no grid, or stand above or
        // below it, are passed over.
        const auto* shown = dynamic_cast<NDGrid*>(cell);
        if (shown && cell->position().y == 240)
          pictures.push_back(shown->getNdIcon().picturePath());
      }
    }
    return pictures;
  }
};

TEST_F(LotteryDraw, StopsOnTheLuckyNumberAndClosesItself) {
  draw(7, 1);
  EXPECT_EQ(text("Text_level"), "高级宝藏");
  EXPECT_EQ(text("Text_nper"), "第88期");
  // The reels rest after 2.4 seconds with 7 read as 007; each digit's picture is numbered one
  // higher, so they show 1, 1 and 8.
  step(2.4);
  EXPECT_THAT(middleRow(),
              ElementsAre("res/hall/treasure/shuzi_1.png", "res/hall/treasure/shuzi_1.png",
                          "res/hall/treasure/shuzi_8.png"));
  EXPECT_TRUE(isVisible("not_award"));
  // At 2.4 + 9.5 = 11.9 seconds the box is still open, and a second later it has closed itself.
  step(9.5);
  EXPECT_TRUE(isVisible("Layer_box"));
  step(1);
  EXPECT_FALSE(isVisible("Layer_box"));
}

TEST_F(LotteryDraw, TheSpinningReelsShowDigitsOnly) {
  for (int draws = 0; draws < 4; ++draws) {
    draw(7, 1);
    for (int column = 1; column <= 3; ++column) {
      for (Node* cell : driver().find(fmt::format("Panel_roll_{}", column))->children()) {
        if (const auto* shown = dynamic_cast<NDGrid*>(cell))
          EXPECT_LE(shown->getIconKey(), lottery::kDigitPictures);
      }
    }
    tap("Layer_box/Button_close");
  }
}

TEST_F(LotteryDraw, ANumberBeyondThreeDigitsStillEndsTheDraw) {
  draw(1234, 1);
  // A number with more than three digits cannot be shown, so each column rests on picture 11, and
  // the box still closes by itself.
  step(2.4);
  EXPECT_THAT(middleRow(), testing::Each("res/hall/treasure/shuzi_11.png"));
  step(10.5);
  EXPECT_FALSE(isVisible("Layer_box"));
}

TEST_F(LotteryDraw, TheWinnerSeesTheCelebrationForThreeLoops) {
  draw(500, context().user.getRoleID());
  step(2.6);
  EXPECT_FALSE(isVisible("not_award"));
  EXPECT_TRUE(isVisible("Layer_box/title"));
  step(5);
  EXPECT_FALSE(isVisible("Layer_box/title"));
}

TEST_F(LotteryDraw, ClosingDuringTheSpinShowsNoResult) {
  draw(7, 1);
  step(1);
  tap("Button_close");
  // Long enough to pass both the stop of the reels and the usual close, so a timer left running
  // would show itself here.
  step(12);
  EXPECT_FALSE(isVisible("Layer_box"));
  EXPECT_FALSE(isVisible("not_award"));
}

/// The entry details, opened as an entry row opens them.
class LotteryDetails : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  /// An entry of the numbers from `count` down to 1.
  void open(int count) {
    self_history_item entry{.round = 9, .money = 7'000'000};
    for (int number = count; number >= 1; --number) entry.buy_num_list.push_back(number);
    context().ui.pushLayer("LayerDetails", uiac::ac1, entry);
    settle();
  }
};

TEST_F(LotteryDetails, ALongListScrollsInsideThePanelAndStopsAtARoundsShares) {
  open(150);
  const auto& numbers = driver().find("layer_details/buying_number")->as<Label>();
  const auto& view = driver().find("layer_details/ScrollView_numbers")->as<ScrollView>();
  // The numbers 1 to 150 take 342 digits and 149 separators, 491 characters, which at 32 a line
  // fill 16 lines of height 31.
  EXPECT_FLOAT_EQ(numbers.size().height, 16 * 31);
  EXPECT_FLOAT_EQ(view.maxOffset(), numbers.size().height - view.size().height);
  EXPECT_EQ(text("layer_details/Text_buy_num"), "150份");
  tap("layer_details/btn_confirm");

  // The list is sorted before it is cut at a round's 500 shares: cutting the falling input first
  // would leave 9501 to 10000.
  open(10'000);
  EXPECT_TRUE(text("layer_details/buying_number").ends_with("、499、500"));
}

TEST(LotteryRules, NumberListsSortAndTakeALineForEveryThirtyTwoCharacters) {
  EXPECT_EQ(lottery::numberList({7}), "7");
  EXPECT_EQ(lottery::numberList({12, 5, 300}), "5、12、300");
  // Counts outside a round are held to its limits: -20 left reads as none left, 700 as all of the
  // 500.
  EXPECT_EQ(lottery::progressText(313), "完成37.4%");
  EXPECT_EQ(lottery::progressText(-20), "完成100%");
  EXPECT_FLOAT_EQ(lottery::percentLeft(700), 100);
}

TEST(LotteryRules, TheMiddleRowReadsTheLuckyNumberOrNothing) {
  RandomSource random(3);
  const auto middle = [&](int lucky) {
    const auto board = lottery::stopBoard(lucky, random);
    EXPECT_TRUE(std::ranges::all_of(board, [](int key) { return key >= 1 && key <= 11; }));
    // Keys 3 to 5 of the board, counted from 0, are the middle row. A key is its digit plus one,
    // so 500 gives 6, 1, 1; a number that is negative or needs more than three digits gives 11
    // throughout.
    return std::vector(board.begin() + 3, board.begin() + 6);
  };
  EXPECT_THAT(middle(7), ElementsAre(1, 1, 8));
  EXPECT_THAT(middle(500), ElementsAre(6, 1, 1));
  EXPECT_THAT(middle(999), ElementsAre(10, 10, 10));
  EXPECT_THAT(middle(1000), ElementsAre(11, 11, 11));
  EXPECT_THAT(middle(-1), ElementsAre(11, 11, 11));
}

}  // namespace
}  // namespace pemo
