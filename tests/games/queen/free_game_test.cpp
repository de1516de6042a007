/*
 * Plays the queen slot's free games from the choice of an option to the payout, in simulated time
 * and with wished results queued at the dealer. Wishes for free spins are queued before the option
 * is chosen, because the first of those spins follows the choice without another tap. Other tests
 * let the countdown choose, leave and return midway, or lose a result on its way. The paid spin
 * that leads to the choice counts as the first one sent.
 */
#include "tests/games/queen/queen_fixture.h"

namespace pemo {
namespace {

using namespace queen_wish;
using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;
using QueenFreeGame = QueenTest;

TEST_F(QueenFreeGame, TakesOneOptionAndPaysAtItsEnd) {
  table.reachChoice();
  EXPECT_EQ(table.shown("BitmapFontLabel_1"), 5);
  EXPECT_EQ(table.shown("BitmapFontLabel_2"), 20);
  EXPECT_EQ(table.shown("BitmapFontLabel_3"), 10);
  EXPECT_FALSE(isVisible("Button_outfree_getprize"));
  // Five wishes for the five spins of option 6, the big win being last so that its missing show
  // can be checked.
  for (const Wish& wish : {cascades(2), blank(), blank(), blank(), bigWin(queen::BigWin::mega)}) {
    table.dealer().dealNext(wish);
  }

  // Neither a second press nor the countdown's end, both within the fade, takes another option.
  step(30.5);
  table.choose(6);
  table.choose(1);
  EXPECT_NEAR(secondsUntil([&] { return table.spinsSent() == 2; }), 3.45, 0.1);
  EXPECT_THAT(server().received<req_queen_free_times>(), ElementsAre(req_queen_free_times{6}));
  EXPECT_EQ(table.shown("AtlasLabel_FreeAmount"), 4);
  EXPECT_THAT(heard().music, EndsWith("queen_backgroundFree.mp3"));

  // Waits for either node, so that a big win's show would be caught here and not slip by before
  // the total appears.
  until([&] { return isVisible("AtlasLabel_outfree_totalwin") || isVisible("Node_aniBigWin"); },
        60);
  EXPECT_FALSE(isVisible("Node_aniBigWin")) << "the last free spin has no big win";
  EXPECT_EQ(table.shown("AtlasLabel_outfree_totalwin"), table.seat().roundWin);
  // The balance already holds the win, while the coins on show leave it out until the prize is
  // collected.
  EXPECT_EQ(table.shown("myCoin"), table.balance() - table.seat().roundWin);
  driver().tap("Button_outfree_getprize");
  EXPECT_NEAR(secondsUntilReady(), 2, 0.1);
  EXPECT_EQ(table.shown("myCoin"), table.balance());
  EXPECT_EQ(table.shown("winCoin"), table.seat().roundWin);
  EXPECT_THAT(heard().music, EndsWith("queen_background.mp3"));
}

TEST_F(QueenFreeGame, DrawsAnOptionWhenTheCountdownEnds) {
  table.reachChoice();
  // At zero the draw has not been sent yet; it follows within the next three seconds.
  step(30.8);
  EXPECT_EQ(table.shown("AtlasLabel_Countdown"), 0);
  EXPECT_THAT(server().received<req_queen_free_times>(), SizeIs(0));
  step(3);
  EXPECT_THAT(server().received<req_queen_free_times>(), SizeIs(1));
}

TEST_F(QueenFreeGame, AnnouncesFurtherSpinsAfterABigWin) {
  table.reachChoice();
  table.dealer().dealNext([](const sandbox::QueenDeal& deal) {
    return deal.freeSpins == 5 && deal.outcome.total >= 500 * kLineBet;
  });
  table.choose(6);
  untilVisible("Node_aniBigWin", 60);
  untilVisible("Node_plusfree", 12);
  EXPECT_EQ(table.shown("AtlasLabel_plusfree"), 5);
  driver().tap("Button_plusfree_start");
  // Of 5 spins one is played and 5 are added: 5 - 1 + 5 = 9.
  EXPECT_EQ(table.shown("AtlasLabel_FreeAmount"), 9);
  EXPECT_NEAR(secondsUntil([&] { return table.spinsSent() == 3; }), 1, 0.1);
}

TEST_F(QueenFreeGame, ResumesItsChoiceAndItsSpinsOnTheNextVisit) {
  table.reachChoice();
  table.leave();
  table.enter();
  EXPECT_FALSE(table.isReady());
  untilVisible("Button_enterfree_start3", 2);
  table.dealer().dealNext(cascades(1));
  table.choose(3);
  untilVisible("all_pattern");
  table.leave();

  table.enter();
  table.dealer().dealNext(cascades(2));
  step(1);
  // Option 3 gives 10 spins, and the one cut off by leaving is already spent.
  EXPECT_EQ(table.shown("AtlasLabel_FreeAmount"), 9);
  EXPECT_EQ(table.shown("free_totalwin"), table.seat().roundWin);
  until([&] { return clipOf("multiAni") == "bx9-x3"; }, 20);
  EXPECT_EQ(table.shown("free_totalwin"), table.seat().roundWin);
  EXPECT_THAT(server().received<req_queen_free_times>(), SizeIs(1));
}

TEST_F(QueenFreeGame, GoesOnOrEndsAfterALostResult) {
  table.reachChoice();
  for (int spin = 0; spin < 5; ++spin) table.dealer().dealNext(blank());
  table.choose(6);
  // Sent spins 2 to 6 are the free ones, so this loses one result in the middle and the very last.
  for (const int lost : {3, 6}) {
    until([&] { return table.spinsSent() == lost - 1; }, 60);
    settle();
    // Muted only until the spin has been sent: the server gets it but its answer is lost, and the
    // dropped connection makes the game recover.
    server().faults.muted = true;
    until([&] { return table.spinsSent() == lost; });
    server().faults.muted = false;
    server().dropConnections();
  }
  table.playOn();
  // One paid and five free spins, so neither lost result led to a second request.
  EXPECT_EQ(table.spinsSent(), 6);
  EXPECT_EQ(table.shown("myCoin"), table.balance());
}

}  // namespace
}  // namespace pemo
