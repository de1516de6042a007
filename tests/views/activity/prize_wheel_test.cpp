/*
 * Tests the prize wheel twice: first its angles as plain arithmetic, then the page in a running
 * game. There a press sends a draw request, the reply names the prize, and the wheel turns to it
 * before the toast appears and the buttons return. The page's list of winners is filled by the
 * reply on opening and grows with each record the server pushes.
 */
#include "protocol/records/prize_wheel.h"

#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "sandbox/features/activities.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"
#include "views/activity/wheel/wheel_spin.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Adds the three parts of a spin to the starting angle and brings the sum back into one turn,
// which gives the angle at which the wheel comes to rest.
float endOf(float rotation, int item) {
  const wheel::SpinTurns turns = wheel::spinTurns(rotation, item);
  return wheel::normalised(rotation + turns.speedUp + turns.run + turns.slowDown);
}

TEST(WheelSpin, StopsWithThePrizeUnderThePointerFromAnyStart) {
  // Prizes lie 36 degrees apart, and the wheel rests at 360 - 36 * (item - 1), taken within one
  // turn: 324 for item 2, 288 for item 3, 36 for item 10. The result must not depend on the start,
  // be it negative or many turns on.
  const std::vector<std::tuple<float, int, float>> cases{
      {0, 1, 0}, {0, 10, 36}, {0, 2, 324}, {288, 3, 288}, {-90, 1, 0}, {7200.5f, 10, 36}};
  for (const auto& [from, item, stop] : cases) {
    EXPECT_NEAR(endOf(from, item), stop, 0.01f) << from << " " << item;
    // The first turn always ends on a whole turn.
    EXPECT_NEAR(wheel::normalised(from + wheel::spinTurns(from, item).speedUp), 0, 0.01f);
  }
  EXPECT_EQ(wheel::prizeText(10), "8888万");
  // Items run from 1 to 10; the numbers next to that range have no text.
  EXPECT_EQ(wheel::prizeText(0), std::nullopt);
  EXPECT_EQ(wheel::prizeText(11), std::nullopt);
}

// Makes a winner whose name carries n, so that the tests can tell the rows apart and check their
// order.
zhuanpan_record winner(int n) {
  return {
      .name = fmt::format("player{}", n), .money = 88'888, .update_time = {2024, 3, 5, 8, 7, 9}};
}

class PrizeWheel : public WorldTest {
 protected:
  void SetUp() override {
    sandbox.feature<sandbox::Activities>().openAll();
    toHall();
  }

  UIBase& page() { return *context().ui.getLayerByName("layer_turntable"); }
  // Brought into one turn, because the wheel's own angle may include the full turns of its spins.
  float rotation() { return wheel::normalised(page().findNode("mask").rotation()); }
  void answer(int result, int item = 1) {
    server().replace<req_zhuanpan_start>(
        notify_zhuanpan_reward{.result = result, .item = {.item_id = item, .item_num = 1}});
  }
  // The winners come with the reply to the request made on opening, so it is replaced before that.
  void openWith(std::vector<zhuanpan_record> winners) {
    server().replace<req_zhuanpan_info>(
        notify_zhuanpan_info2{.is_open = 1, .result = 1, .record_list = std::move(winners)});
    open("LayerTurntable");
  }

  /// The rows' names and heights, top first.
  std::vector<std::pair<std::string, float>> rows() {
    std::vector<std::pair<std::string, float>> shown;
    for (const Node* row : page().findNode<ScrollView>("ScrollView_1").content().children()) {
      shown.emplace_back(row->findNode<Label>("Text_2").text(), row->position().y);
    }
    // The order of the children need not be the order on screen, so the rows are sorted by height,
    // the largest y first.
    std::ranges::sort(shown, std::greater{}, &std::pair<std::string, float>::second);
    return shown;
  }
};

TEST_F(PrizeWheel, ASpinStopsOnThePrizeAndPaysIt) {
  open("LayerTurntable");
  const std::int64_t coins = account().role.money;
  tap("btn_turn");
  EXPECT_FALSE(isVisible("btn_turn"));
  EXPECT_FALSE(driver().isEnabled("close_btn"));
  // Long enough for the whole spin, so the wheel rests when its angle is read.
  step(6.2);
  // The sandbox picks the prize, so the test works it out from the angle: 288 / 36 = 8 gives item
  // 3, and 36 gives item 10. An angle of 0 gives 11, which stands for item 1.
  const int item = 11 - static_cast<int>(std::lround(rotation() / 36)) % 10;
  const auto prize = sandbox::Activities::wheelPrize(item == 11 ? 1 : item);
  EXPECT_EQ(account().role.money, coins + prize);
  EXPECT_EQ(toast(), fmt::format("恭喜您获得{}金币！", *wheel::prizeText(item == 11 ? 1 : item)));
  EXPECT_TRUE(isVisible("btn_turn"));
  EXPECT_TRUE(driver().isEnabled("close_btn"));
}

TEST_F(PrizeWheel, EachSpinStartsFromWhereTheLastStopped) {
  open("LayerTurntable");
  // One page takes all three spins, so the second starts at 288 and the third at 36.
  for (const auto& [item, stop] : {std::pair{3, 288.0f}, {10, 36.0f}, {1, 0.0f}}) {
    answer(1, item);
    tap("btn_turn");
    step(6.2);
    EXPECT_NEAR(rotation(), stop, 0.01f) << item;
  }
}

TEST_F(PrizeWheel, EveryRefusalIsShownAndLeavesTheWheelStill) {
  open("LayerTurntable");
  const std::vector<std::pair<int, std::string>> cases{
      {-1, "今日抽奖次数已使用完毕，次日恢复抽奖次数！"},
      {-3, "活动已结束!"},
      {-4, "代理不能参与抽奖!"},
      {1, "奖品信息有误，请稍后再试"}};
  for (const auto& [result, said] : cases) {
    // Item 11 has no prize. With result 1 the draw counts as won, and that item alone leads to the
    // message about wrong prize data.
    answer(result, 11);
    tap("btn_turn");
    EXPECT_EQ(confirmTip(), said);
    EXPECT_TRUE(isVisible("btn_turn"));
    EXPECT_TRUE(driver().isEnabled("close_btn"));
    EXPECT_FLOAT_EQ(rotation(), 0);
  }
  // This refusal is tested apart because its dialog offers a way on: confirming it opens the page
  // for inviting friends.
  answer(-2);
  tap("btn_turn");
  EXPECT_EQ(text("Text_cont"), "免费抽奖次数已用完，成功邀请好友注册抽奖次数即可+1，每日限2次哦！");
  tap("Button_sure");
  EXPECT_TRUE(isVisible("layer_activity_viptequan"));
}

TEST_F(PrizeWheel, ADrawLostWithTheLineGivesTheButtonBackWithIt) {
  open("LayerTurntable");
  server().replaceWithSilence<req_zhuanpan_start>();
  // No answer comes, so the button stays hidden until the line is back.
  tap("btn_turn");
  EXPECT_FALSE(isVisible("btn_turn"));
  context().events.sendEvent(event::reconnect_success{});
  EXPECT_TRUE(isVisible("btn_turn"));
  // A spin that runs keeps its button hidden.
  answer(1, 3);
  tap("btn_turn");
  step(1);
  context().events.sendEvent(event::reconnect_success{});
  EXPECT_FALSE(isVisible("btn_turn"));
}

TEST_F(PrizeWheel, ADrawReplyThatNoPressAskedForIsIgnored) {
  open("LayerTurntable");
  // A win of another prize and a refusal: the first could turn the wheel elsewhere, the second
  // could open a message.
  const std::vector<notify_zhuanpan_reward> unasked{{.result = 1, .item = {.item_id = 10}},
                                                    {.result = -3}};
  answer(1, 3);
  tap("btn_turn");
  step(1);
  // During the spin: no second spin over it.
  for (const auto& reply : unasked) server().push(reply);
  // With the second before, this makes up the 6.2 of a full spin. The wheel must still end at 288,
  // the place of item 3, and pay that prize.
  step(5.2);
  EXPECT_NEAR(rotation(), 288, 0.01f);
  EXPECT_EQ(toast(), "恭喜您获得18万金币！");
  EXPECT_TRUE(isVisible("btn_turn"));
  // After it: no spin at all.
  for (const auto& reply : unasked) server().push(reply);
  step(1);
  EXPECT_NEAR(rotation(), 288, 0.01f);
  EXPECT_TRUE(driver().isEnabled("close_btn"));
  EXPECT_EQ(tip(), "");
}

TEST_F(PrizeWheel, AClosedWheelRefusesAtOnce) {
  // The activity is open but the result is 0, and that is enough to refuse the press without
  // asking the server.
  server().replace<req_zhuanpan_info>(notify_zhuanpan_info2{.is_open = 1, .result = 0});
  open("LayerTurntable");
  tap("btn_turn");
  EXPECT_EQ(toast(), "不能抽奖");
  EXPECT_THAT(server().received<req_zhuanpan_start>(), IsEmpty());
}

TEST_F(PrizeWheel, APushedWinnerSlidesTheRowsDown) {
  openWith({winner(1), winner(2), winner(3)});
  // Rows are 40 apart and hang from the top: the newest is at 160, whether there are three or
  // four. A pushed winner takes that place and moves each of the others down by 40.
  EXPECT_THAT(rows(), ElementsAre(std::pair{"恭喜玩家[player1]在转盘中获得", 160.0f},
                                  std::pair{"恭喜玩家[player2]在转盘中获得", 120.0f},
                                  std::pair{"恭喜玩家[player3]在转盘中获得", 80.0f}));
  // 88888 is shown in units of ten thousand, rounded to two decimals.
  EXPECT_EQ(text("ScrollView_1/Text_2_0"), "8.89万");
  server().push(notify_zhuanpan_record{winner(0)});
  settle();
  EXPECT_THAT(rows(), ElementsAre(std::pair{"恭喜玩家[player0]在转盘中获得", 160.0f},
                                  std::pair{"恭喜玩家[player1]在转盘中获得", 120.0f},
                                  std::pair{"恭喜玩家[player2]在转盘中获得", 80.0f},
                                  std::pair{"恭喜玩家[player3]在转盘中获得", 40.0f}));
}

TEST_F(PrizeWheel, TheListKeepsTheTwentyNewestHoweverTheyCome) {
  std::vector<zhuanpan_record> many;
  // The list comes with the newest first, so of the 10000 winners the page keeps player0 to
  // player19.
  for (int n = 0; n < 10'000; ++n) many.push_back(winner(n));
  openWith(many);
  ASSERT_THAT(rows(), SizeIs(20));
  EXPECT_EQ(rows().front().first, "恭喜玩家[player0]在转盘中获得");
  // Pushes closer together than the slide.
  server().push(notify_zhuanpan_record{winner(-1)});
  server().push(notify_zhuanpan_record{winner(-2)});
  settle();
  const auto shown = rows();
  ASSERT_THAT(shown, SizeIs(20));
  // The two pushes drive out the two oldest, so player17 is now the last of the twenty and lies at
  // height 0.
  EXPECT_EQ(shown[0].first, "恭喜玩家[player-2]在转盘中获得");
  EXPECT_EQ(shown[1].first, "恭喜玩家[player-1]在转盘中获得");
  EXPECT_EQ(shown[19].first, "恭喜玩家[player17]在转盘中获得");
  EXPECT_FLOAT_EQ(shown[19].second, 0);
}

TEST_F(PrizeWheel, EveryColumnOfAWinnerEndsShortOfTheScrollBar) {
  constexpr float kClearance = 4;
  // The widest texts that each column meets.
  std::vector<zhuanpan_record> widest(
      8, {.name = "七个字的名字呀", .money = 88'888'888, .update_time = {2026, 12, 31, 23, 59, 0}});
  openWith(widest);
  const auto& list = page().findNode<ScrollView>("ScrollView_1");
  const std::optional<Rect> bar = list.scrollBarThumb();
  ASSERT_TRUE(bar);
  ASSERT_THAT(list.content().children(), SizeIs(8));
  for (const Node* row : list.content().children()) {
    for (const char* column : {"Text_2", "Text_2_0", "Text_2_1", "Text_2_1_0"}) {
      const Node& label = row->findNode(column);
      // The label lies in a row inside the scrolled content, while the bar is given in the list's
      // own coordinates. The box therefore goes to world coordinates first and from there into the
      // list.
      const Rect box = label.toWorld().bounds(label.localBox());
      EXPECT_GE(list.toLocal({box.x, 0}).x, 0) << column;
      EXPECT_LE(list.toLocal({box.right(), 0}).x, bar->x - kClearance) << column;
    }
  }
  EXPECT_EQ(text("ScrollView_1/Text_2_1_0"), "23:59");
}

}  // namespace
}  // namespace pemo
