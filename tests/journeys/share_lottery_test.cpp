/*
 * Buys shares in the lottery and follows one round from the purchase through the draw to the
 * history and the player's own awards. The sandbox's script decides when the other buyers come and
 * which number wins, so the outcome is fixed while the screens run as usual. Money is checked
 * against the coins held at the start. A second test stays in the room for a long time and must
 * not be put out.
 */
#include "sandbox/features/share_lottery.h"

#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

constexpr int kFirstRoom = sandbox::ShareLottery::kFirstRoom;
constexpr std::int64_t kFirstPrize = 7'000'000;

class ShareLotteryJourney : public WorldTest {
 protected:
  sandbox::ShareLottery& lottery() { return sandbox.feature<sandbox::ShareLottery>(); }
  std::int64_t coins() { return context().user.getMoney(); }

  /// Buys `count` shares of the tier shown, and closes the receipt.
  void buy(int count) {
    // The count on screen starts at one, so three shares take two presses.
    for (int more = 1; more < count; ++more) tap("Button_add");
    tap("Button_attend");
    EXPECT_EQ(text("layer_buy_success/Text_buy_num"), std::to_string(count));
    tap("layer_buy_success/btn_confirm");
  }
};

TEST_F(ShareLotteryJourney, BuysInTwoTiersAndWinsARoundThatTheCrowdSellsOut) {
  // With the others away, the round cannot sell out before the winning number has been chosen.
  lottery().script.buyersAway = true;
  toHall();
  const std::int64_t start = coins();
  tap("Button_snatch_treasure");
  settle();

  tap("Button_1_third");
  buy(2);
  // The third tier is two rooms after the first, and its shares are counted apart from the first
  // tier's.
  EXPECT_EQ(lottery().sharesOf(account(), kFirstRoom + 2).size(), 2u);
  tap("Button_1_first");
  buy(3);
  const std::vector<int> mine = lottery().sharesOf(account(), kFirstRoom);
  ASSERT_EQ(mine.size(), 3u);
  // Two shares at 50000 and three at 10000 make 130000, the same sum that is taken off again once
  // the prize is paid.
  EXPECT_EQ(coins(), start - 2 * 50'000 - 3 * 10'000);
  // Noted before the draw, because the page moves on to the next number afterwards.
  const int round = lottery().roundOf(kFirstRoom);

  // The other buyers take the rest of the round; then it is drawn.
  lottery().script.luckyNumbers[kFirstRoom] = mine[1];
  // The crowd returns only now that the winning number is set to one of the player's own shares.
  lottery().script.buyersAway = false;
  lottery().script.buyerSeconds = 0.5;
  until([&] { return isVisible("Image_sold_out"); }, 120, "the round to sell out");
  EXPECT_FALSE(driver().isEnabled("Button_attend"));
  untilVisible("Layer_box", 10);
  EXPECT_EQ(text("Layer_box/Text_nper"), fmt::format("第{}期", round));
  step(3);
  EXPECT_TRUE(isVisible("Layer_box/title"));
  EXPECT_EQ(coins(), start - 130'000 + kFirstPrize);
  until([&] { return !isVisible("Layer_box"); }, 12, "the draw to close");
  EXPECT_EQ(text("Text_nper"), fmt::format("第{}期", round + 1));

  tap("Button_history");
  step(1);
  // The history is expected to begin with the latest round, so item 0 is the one just drawn.
  const Node& latest = driver().find("ListView_history")->as<ListView>().item(0);
  EXPECT_EQ(latest.findNode<Label>("Text_period").text(), fmt::format("第{}期", round));
  EXPECT_EQ(latest.findNode<Label>("Text_number").text(), std::to_string(mine[1]));
  EXPECT_EQ(latest.findNode<Label>("Text_name").text(), account().role.nickname);

  tap("Button_my");
  step(1);
  const Node& entry = driver().find("ListView_my_award")->as<ListView>().item(0);
  EXPECT_EQ(entry.findNode<Sprite>("Image_end").picturePath(), "res/hall/treasure/zhngjiang.png");
}

TEST_F(ShareLotteryJourney, BuyingKeepsThePlayerInTheRoom) {
  lottery().script.buyersAway = true;
  toHall();
  tap("Button_snatch_treasure");
  settle();
  // Four passes of five minutes each, with a purchase at the end of every one, so the player is in
  // the room for 20 minutes but never idle for longer than five.
  for (int minute = 0; minute < 20; minute += 5) {
    step(5 * 60);
    buy(1);
  }
  EXPECT_FALSE(app().hasExited());
  EXPECT_EQ(tip(), "");
  EXPECT_TRUE(isVisible("layer_treasure"));
  tap("Button_close");
  EXPECT_EQ(context().ui.getCurScene().name(), SceneHall);
}

}  // namespace
}  // namespace pemo
