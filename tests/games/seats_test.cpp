/*
 * Checks the parts that a card table offers to its games: seats and chairs, player data,
 * countdown, score texts and hands of cards. Server messages and game events go in at one end, and
 * the tests read both the data component and the heads that the seats component draws. Seats are
 * the server's numbers from 0, and chairs are the places on screen from 1, where the own player
 * sits at chair 1. A game reset clears the round but leaves the players seated.
 */
#include "engine/widgets/label.h"
#include "engine/widgets/radial_progress.h"
#include "tests/games/table_fixture.h"

namespace pemo {
namespace {

using testing::ElementsAre;

class SeatsTest : public TableTest {
 protected:
  // A chair counts as taken when its head is visible, since getAllHead also returns the heads of
  // empty chairs.
  std::vector<int> takenChairs() {
    std::vector<int> chairs;
    for (const auto& [chair, head] : seats.getAllHead()) {
      if (head.getRoot().isVisible()) chairs.push_back(chair);
    }
    return chairs;
  }
};

TEST_F(SeatsTest, ChairsAreCountedFromTheOwnSeat) {
  // The chair is (seat - own seat) modulo 5, plus 1. From the own seat 1, seat 2 becomes chair 2
  // and seat 0 becomes chair 5.
  announce(7, 0);
  announce(8, 2);
  EXPECT_THAT(takenChairs(), ElementsAre(1, 2, 5));
  EXPECT_EQ(text("COMHead_2/Text_Money"), "74.56万");

  // When the own player moves to seat 3, the others are placed anew: seat 0 is now chair 3 and
  // seat 2 chair 5.
  announce(account().role.id, 3);
  EXPECT_EQ(data.toChairID(7), 3);
  EXPECT_THAT(takenChairs(), ElementsAre(1, 3, 5));

  announce(7, 4);
  push(notify_leave_room{.role_id = 8});
  EXPECT_THAT(takenChairs(), ElementsAre(1, 2));
  EXPECT_FALSE(data.hasPlayer(8));
}

TEST_F(SeatsTest, IgnoresUnknownPlayersAndSeats) {
  // Neither 99 nor -1 is a seat, so player 7 never sits down and the messages about 7 concern a
  // stranger. The own player stays seated even when told to have left, and the stranger's entry in
  // the money list must not keep the own 250 from arriving.
  announce(7, 99);
  announce(7, -1);
  push(notify_leave_room{.role_id = 7});
  push(notify_leave_room{.role_id = account().role.id});
  push(notify_role_prepare{.role_id = 7});
  push(notify_room_roles_money{.roles_money_list = {{7, 1}, {account().role.id, 250}}});
  EXPECT_THAT(takenChairs(), ElementsAre(1));
  EXPECT_EQ(data.getSelfPlayer()->getMoney(), 250);
}

TEST_F(SeatsTest, TheReadyMarkFollowsThePlayer) {
  announce(7, 2);
  push(notify_role_prepare{.role_id = 7});
  EXPECT_TRUE(isVisible("COMHead_2/COM_Ready"));
  game.post(game_event::onGameStart{});
  EXPECT_FALSE(isVisible("COMHead_2/COM_Ready"));
  // The start of a game only hides the mark. Entering the room again draws it from the player's
  // state, which is still ready.
  game.post(game_event::onEnterRoom{});
  EXPECT_TRUE(isVisible("COMHead_2/COM_Ready"));

  push(notify_leave_room{.role_id = 7});
  // The next player in the same seat must not inherit the mark.
  announce(8, 2);
  EXPECT_FALSE(isVisible("COMHead_2/COM_Ready"));
}

TEST_F(SeatsTest, AResetForgetsTheRoundAndKeepsThePlayers) {
  announce(7, 2);
  DAPlayerBase& player = data.findPlayer(7);
  player.setInGame(true);
  player.setState(4);
  player.setHandData({0x01});
  data.doBet(7, 300);
  data.setBankerID(7);
  data.doNextPlayer(account().role.id);
  // Naming 7 twice in a row must not make 7 its own predecessor, so the last player is still the
  // own one.
  data.doNextPlayer(7);
  data.doNextPlayer(7);
  EXPECT_TRUE(data.getLastPlayer().isSelf());
  EXPECT_EQ(data.getBetPool(), 300);
  // Holds just the player set in game, by chair: the own player is seated but absent.
  EXPECT_THAT(data.getAllPlayer(), ElementsAre(testing::Pair(2, &player)));
  EXPECT_THROW(player.updateMoney(-player.getMoney() - 1), Error);

  data.resetGameData();
  // The banker and the hand throw once cleared, instead of giving a default. The state 4 and the
  // chair outlive the reset.
  EXPECT_EQ(data.getBetPool() + player.getSumBetScore(), 0);
  EXPECT_TRUE(data.getAllPlayer().empty());
  EXPECT_THROW(data.getBankerID(), Error);
  EXPECT_THROW(player.getHandData(), Error);
  EXPECT_TRUE(player.checkState(4));
  EXPECT_EQ(player.getChairID(), 2);
}

TEST_F(SeatsTest, TheCountdownBlinksThroughItsLastFifth) {
  const RadialProgress& ring = seats.getHeadByChairID(1).ring();
  bool timeUp = false;
  seats.startCountDown(1, 10, [&] { timeUp = true; });
  step(8);
  EXPECT_NEAR(ring.percent(), 20, 0.5);

  int blinks = 0;
  bool wasVisible = true;
  // Counts each change from visible to hidden. The last fifth of 10 s is 2 s, so ten blinks mean
  // one every 0.2 s.
  until(
      [&] {
        blinks += std::exchange(wasVisible, ring.isVisible()) && !ring.isVisible();
        return timeUp;
      },
      2.1);
  EXPECT_EQ(blinks, 10);
  EXPECT_EQ(ring.percent(), 0);
}

TEST_F(SeatsTest, ScoresAndHandsStayUntilTheGameIsReset) {
  NDPlayer& head = seats.getHeadByChairID(1);
  for (const auto& [score, shown] : {std::pair{150, "+150"}, {-150, "-150"}, {0, "0"}}) {
    EXPECT_EQ(head.playScoreUpAni(score).text(), shown);
    // Each score ends 45 above the 30 it starts from. A text that did not start afresh would climb
    // higher with every round.
    step(0.7);
    EXPECT_NEAR(head.node("Text_Score").position().y, 30 + 45, 0.01);
  }
  head.doBanker();
  // A weak handle, because the reset destroys the hand and a plain reference would dangle.
  const Weak<NDHandCard> hand = seats.deal(1);
  EXPECT_THROW(seats.deal(1), Error);
  seats.startCountDown(1, 10);

  game.post(game_event::onGameReset{});
  settle();
  EXPECT_FALSE(hand);
  EXPECT_FALSE(isVisible("COMHead_1/Text_Score") || isVisible("COMHead_1/Image_BankerTag"));
  EXPECT_EQ(head.ring().percent(), 0);
}

TEST_F(SeatsTest, CardsFlipInTurnAndReportTaps) {
  NDHandCard& hand = seats.deal(1);
  const auto face = [&](std::size_t index) { return hand.getPokerByIndex(index).picturePath(); };
  // The high half of the byte is the suit and the low half the rank: 0x3D is card_3_13. Each card
  // takes 0.5 s and changes its picture halfway, so the back still shows at 0.1 s and the face at
  // 0.3 s, while the second card waits its turn.
  seats.coroutine(hand.playTurnover({0x3D, 0x41}, 0.5f));
  step(0.1);
  EXPECT_EQ(face(0), "card_back1.png");
  step(0.2);
  EXPECT_EQ(face(0), "card_3_13.png");
  EXPECT_EQ(face(1), "card_back1.png");
  // The turned card is left mirrored by its scale, and its picture is flipped as well so that it
  // reads the right way round.
  EXPECT_EQ(hand.getPokerByIndex(0).scale(), (Vec2{-1, 1}));
  EXPECT_TRUE(hand.getPokerByIndex(0).isFlippedX());
  step(1);
  EXPECT_EQ(face(1), "card_4_1.png");
  EXPECT_EQ(face(2), "card_back1.png");
  // 0x50 is no card, and four values are more than the hand takes.
  EXPECT_THROW(hand.getPokerByIndex(2).playTurnover(0x50), Error);
  EXPECT_THROW(hand.setCardData(std::vector{1, 2, 3, 4}), Error);

  hand.setInterval(120);
  EXPECT_EQ(hand.getMidPokerPos(), (Vec2{120, 0}));
  std::optional<std::size_t> tapped;
  hand.setClickFunc([&](NDPoker&, std::size_t index) { tapped = index; });
  driver().tapAt(hand.getPokerByIndex(1).getWorldPos());
  EXPECT_EQ(tapped, 1u);
}

}  // namespace
}  // namespace pemo
