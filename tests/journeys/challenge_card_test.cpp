#include <cmath>

#include "games/game_mgr.h"
#include "protocol/records/bag.h"
#include "sandbox/features/bag.h"
#include "services/session/user_data.h"
#include "tests/support/queen_table.h"
#include "tests/support/rooms.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

constexpr int kQueenCard = 1;  ///< The bag's first cell: 10000 coins for the queen slot.
constexpr int kZoravCard = 2;  ///< The second: 20000 for the treasure slot.

/// Takes cards from the bag into the two slots and back to the hall.
class ChallengeCardJourney : public WorldTest {
 protected:
  void SetUp() override {
    toHall();
    context().settings.flags.SKIP_HOT_UPDATE = true;
    coinsBefore_ = account().role.money;
  }

  sandbox::Bag& bag() { return sandbox.feature<sandbox::Bag>(); }
  SessionRecord& session() { return context().user.getUserData(); }
  int cardsLeft() {
    int count = 0;
    for (const bag_item& item : bag().itemsOf(account())) count += item.count;
    return count;
  }

  float tipsTurn() {
    const UIBase* tips = context().ui.getLayerByName("layer_backpack_tip");
    return tips && tips->rootAni() ? tips->rootAni()->rotation() : NAN;
  }

  /// Opens the bag from the activity page and asks about one card.
  void askAbout(int cell) {
    open("LayerActivityQueen");
    tap("btn_backpack");
    tap(fmt::format("item_{}", cell));
  }

  /// Presses confirm twice in quick succession, as an impatient thumb does, unless the game is
  /// quicker.
  void confirmTwice() {
    driver().tap("Button_qr");
    if (isVisible("Button_qr")) driver().tap("Button_qr");
    until([this] { return context().games.isInRoom(); }, 10, "the card's game");
    settle();
  }

  std::int64_t coinsBefore_ = 0;
};

TEST_F(ChallengeCardJourney, AQueenCardIsPlayedOnItsOwnMoneyAndLeavesTheCoinsAlone) {
  const int cards = cardsLeft();
  askAbout(kQueenCard);
  EXPECT_EQ(text("Text_1"), "是否确定使用当前体验卡10000, \n进入游戏怒海女王?");
  confirmTwice();
  EXPECT_EQ(cardsLeft(), cards - 1);
  EXPECT_EQ(server().received<req_use_item>().size(), 1u);
  EXPECT_EQ(text("Text_1"),
            "您正在进行挑战卡挑战环节，您需要累计赢取30000金币，这些金币将属于您！");
  tap("Button_1");

  QueenTable table(*this, 531);
  table.spin(queen_wish::cascades(1));
  table.playOn();
  const std::int64_t card = rooms(*this).cardOf(account())->balance;
  until([&] { return table.shown("myCoin") == card; }, 3, "the card's balance");
  EXPECT_EQ(account().role.money, coinsBefore_);

  // An impatient thumb asks twice, and one cancel still returns to the game.
  driver().tap("Button_close");
  driver().tap("Button_close");
  settle();
  EXPECT_THAT(text("Text_1"), testing::StartsWith("您累计赢取还差"));
  tap("Button_qx");
  EXPECT_FALSE(context().ui.getLayerByName("layer_backpack_tip"));
  driver().tap("Button_close");
  settle();
  tap("Button_qr");
  until([this] { return !context().games.isInRoom(); }, 3, "the hall");
  settle();
  EXPECT_FALSE(session().isFromGifCardEnterGame);
  EXPECT_EQ(context().user.getMoney(), coinsBefore_);
  EXPECT_EQ(account().role.money, coinsBefore_);
  EXPECT_EQ(server().received<req_game_card_leftscore>().size(), 3u);

  // A left score that comes after the game has ended opens nothing over the hall.
  server().push(notify_game_card_leftscore{.leftscore = 5});
  settle();
  EXPECT_FALSE(context().ui.getLayerByName("layer_backpack_tip"));
}

TEST_F(ChallengeCardJourney, ATreasureCardThatMeetsItsTargetPaysTheCardOnLeaving) {
  askAbout(kZoravCard);
  EXPECT_EQ(text("Text_1"), "是否确定使用当前体验卡20000, \n进入游戏秘境寻宝?");
  EXPECT_EQ(tipsTurn(), 0);
  confirmTwice();
  // Over the portrait game the note reads upright.
  EXPECT_EQ(tipsTurn(), -90);
  tap("Button_1");

  // The card's winnings, as the slot would have them.
  ASSERT_TRUE(rooms(*this).addMoney(account(), 65'000));
  rooms(*this).sendBalance(*server().connectionOf(account()));
  settle();
  EXPECT_EQ(session().gifCardAmount_show, 85'000);
  EXPECT_EQ(session().queenCardFinishAlert, "恭喜您已达成挑战目标，奖励85000金币！");

  tap("Button_back");
  EXPECT_EQ(text("Text_1"), "恭喜您已达成目标，奖励85000金币！");
  tap("Button_1");
  until([this] { return !context().games.isInRoom(); }, 3, "the hall");
  settle();
  EXPECT_EQ(account().role.money, coinsBefore_ + 85'000);
  EXPECT_EQ(context().user.getMoney(), coinsBefore_ + 85'000);
}

TEST_F(ChallengeCardJourney, ARefusalBeforeUseCostsNoCardAndARefusedRoomCostsOnlyOne) {
  const int cards = cardsLeft();
  session().roleInfo.agent_level = 1;
  askAbout(kQueenCard);
  ASSERT_EQ(text("Text_1"), "是否确定使用当前体验卡10000, \n进入游戏怒海女王?");
  tap("Button_qr");
  EXPECT_EQ(confirmTip(), "无法使用该功能");
  EXPECT_EQ(cardsLeft(), cards);

  session().roleInfo.agent_level = 0;
  rooms(*this).script.refusesEntry = true;
  tap("Button_qr");
  EXPECT_EQ(confirmTip(), "无法进入该房间!");
  EXPECT_FALSE(session().isFromGifCardEnterGame);
  EXPECT_EQ(cardsLeft(), cards - 1);

  rooms(*this).script.refusesEntry = false;
  confirmTwice();
  EXPECT_EQ(cardsLeft(), cards - 1);
  EXPECT_EQ(server().received<req_use_item>().size(), 1u);
}

TEST_F(ChallengeCardJourney, AnIdleKickEndsTheCardGameWithTheMarkCleared) {
  askAbout(kQueenCard);
  confirmTwice();
  tap("Button_1");
  rooms(*this).kick(account());
  step(1);
  confirmTip();
  until([this] { return !context().games.isInRoom(); }, 5, "the hall");
  EXPECT_FALSE(session().isFromGifCardEnterGame);
  EXPECT_EQ(context().user.getMoney(), coinsBefore_);
}

TEST_F(ChallengeCardJourney, AFreeGameResumedOnACardIsCreditedOnce) {
  askAbout(kQueenCard);
  confirmTwice();
  tap("Button_1");
  QueenTable table(*this, 531);
  table.reachChoice();
  table.choose(3);
  table.dealer().dealNext(queen_wish::cascades(2));
  until([&] { return table.dealer().freeGame() && table.dealer().freeGame()->total > 0; }, 30,
        "a free win");
  // The connection drops in a free spin; the info that follows holds every win so far.
  const std::size_t spins = server().received<req_queen_spin>().size();
  server().faults.muted = true;
  until([&] { return server().received<req_queen_spin>().size() > spins; }, 30, "a free spin");
  server().faults.muted = false;
  server().dropConnections();
  until([this] { return server().received<req_queen_info>().size() >= 2; }, 30, "the info");
  table.playOn();
  step(1);
  EXPECT_EQ(table.shown("myCoin"), rooms(*this).cardOf(account())->balance);
  EXPECT_EQ(session().gifCardAmount_show, rooms(*this).cardOf(account())->balance);
}

}  // namespace
}  // namespace pemo
