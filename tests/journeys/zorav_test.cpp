/*
 * Drives the treasure slot by its buttons and compares the screen with the ledger of the sandbox
 * house that deals the spins. A spin is followed from its entry in the ledger until the player
 * stops spinning, and checked records how far the test has followed. The mishap tests drop the
 * connection or leave the room, and then set checked by hand to pass over spins that were not
 * watched to their end.
 */
#include "tests/support/zorav.h"

#include "games/game_mgr.h"
#include "tests/support/world_test.h"

namespace pemo::zorav {
namespace {

/// Plays the treasure slot, and after every spin holds the screen against the sandbox's books.
class ZoravJourney : public WorldTest, public testing::WithParamInterface<int> {
 protected:
  ZoravJourney() : WorldTest(WorldOptions{.seed = static_cast<std::uint64_t>(GetParam())}) {}

  void SetUp() override {
    enterRoom(*this, kBeginnersRoom);
    purse = account().role.money;
  }

  // The purse is read once, before the first spin, while the ledger runs through the whole test.
  // With 1000 at the start, 50 staked and 20 won, the label must read 970.
  void expectBalance() {
    step(0.5);
    EXPECT_EQ(text("Text_Coin"), std::to_string(purse - ledger.staked + ledger.won));
  }

  void pressStopAfter(double seconds) {
    const double then = clock.elapsed() + seconds;
    // The wait also ends when the spin does, so the state is looked at again before the tap.
    until([&] { return clock.elapsed() >= then || !player.isSpinning(); });
    if (player.isSpinning()) driver().tap("Button_Stop");
  }

  /// Sees the next spin that has not been checked to its end.
  void watchAndCheck() {
    until([&] { return ledger.spins > checked; });
    until([&] { return !player.isSpinning(); }, 120);
    checked = ledger.spins;
    step(0.2);
    SCOPED_TRACE(testing::Message() << "spin " << ledger.spins);
    EXPECT_TRUE(isVisible("panel_rool"));
    EXPECT_EQ(player.symbolsShown(), symbolsOf(lastBoardOf(ledger.last)));
    EXPECT_EQ(isVisible("Text_WinScore"), ledger.last.money > 0);
    EXPECT_EQ(text("Text_WinScore"), std::to_string(ledger.last.money));
  }

  void playFreeGame() {
    // Taken after the winning spin is booked, so the total at the end covers the free spins alone.
    const std::int64_t wonBefore = ledger.won;
    player.tapWhenReady("Button_Free_Start");
    EXPECT_EQ(text("AtlasLabel_FreeAmount"), std::to_string(ledger.last.left_free_spins));
    // The count comes from the latest result: with 3 left, results that leave 2, 1 and 0 make
    // three rounds.
    do {
      watchAndCheck();
      EXPECT_EQ(text("freeWin"), std::to_string(ledger.last.money));
    } while (ledger.last.left_free_spins > 0);
    player.tapWhenReady("Button_Free_End");
    EXPECT_EQ(text("AtlasLabel_outfree_totalwin"), std::to_string(ledger.won - wonBefore));
    step(0.6);
  }

  /// Sees a paid spin through, with the free game that it may win.
  void finishRound() {
    watchAndCheck();
    if (ledger.last.left_free_spins > 0) {
      until([&] { return !isVisible("Panel_bigwin"); });
      playFreeGame();
    }
    expectBalance();
    until([&] { return !isVisible("Panel_bigwin"); });
  }

  Player player{*this};
  // Bound to the house inside player, which must therefore be declared first.
  const sandbox::Zorav::Ledger& ledger = player.house().ledger;
  std::int64_t purse = 0;
  int checked = 0;
};

TEST_P(ZoravJourney, TheScreenAgreesWithTheBooksAfterEverySpin) {
  constexpr int kSpins = 50;
  RandomSource whim(GetParam());
  if (GetParam() % 2 == 0) {
    tap("Button_speedUp");
    player.buy();
  } else {
    player.spin(Outcome::freeGame);
  }
  finishRound();

  // Free spins count towards the 50 too, and a round is finished before the test looks again, so
  // the total may pass it.
  while (ledger.spins < kSpins && !HasFailure()) {
    if (whim.chance(0.2)) tap("Button_speedUp");
    if (whim.chance(0.2)) tap(whim.chance(0.6) ? "Button_AddBet" : "Button_SubBet");
    player.spin(whim.chance(0.15) ? whim.pick(std::array{Outcome::teaser, Outcome::cascades,
                                                         Outcome::teaser, Outcome::megaWin})
                                  : Outcome::any);
    if (whim.chance(0.4)) pressStopAfter(whim.real(0, 2));
    finishRound();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ZoravJourney, testing::Range(1, 7));

using ZoravMishap = ZoravJourney;

TEST_P(ZoravMishap, ALostResultLeavesTheOldBoardAndIsNeverAskedForAgain) {
  if (GetParam() % 2 == 0) tap("Button_speedUp");
  player.spin(Outcome::cascades);
  finishRound();
  const std::string board = player.symbolsShown();

  player.house().dealer.tellNext(Outcome::bigWin);
  // The request still arrives and is booked, but the client does not get its result before the
  // connection is dropped.
  server().faults.muted = true;
  tap("Button_Auto");
  server().faults.muted = false;
  server().dropConnections();
  until([&] { return !player.isSpinning(); }, 30);
  step(2);
  EXPECT_EQ(player.symbolsShown(), board);
  EXPECT_TRUE(isVisible("panel_rool"));
  EXPECT_EQ(server().received<req_treasure_zorav_spin>().size(), 2);
  EXPECT_EQ(server().received<req_treasure_zorav_info>().size(), 2);
  expectBalance();

  // The lost spin is booked but was never watched. Without this line the next watch would take it
  // for the new spin.
  checked = ledger.spins;
  player.spin();
  finishRound();
}

TEST_P(ZoravMishap, AFreeGameGoesOnAfterADropAndEndsIfItsLastSpinIsLost) {
  const auto loseNextSpin = [&] {
    server().faults.muted = true;
    const int spins = ledger.spins;
    until([&] { return ledger.spins > spins; });
    server().faults.muted = false;
    server().dropConnections();
    until([&] { return !player.isSpinning(); }, 30);
    checked = ledger.spins;
  };
  player.spin(Outcome::freeGame);
  watchAndCheck();
  player.house().dealer.tellNext(Outcome::cascades);
  player.tapWhenReady("Button_Free_Start");
  watchAndCheck();
  loseNextSpin();

  player.house().dealer.tellNext(Outcome::cascades);
  // One outcome is told for each spin left: with 5 left, one cascades and four losses.
  for (int spin = 1; spin < ledger.last.left_free_spins; ++spin) {
    player.house().dealer.tellNext(Outcome::loss);
  }
  player.tapWhenReady("Button_Free_Start");
  while (ledger.last.left_free_spins > 1) watchAndCheck();
  loseNextSpin();
  player.tapWhenReady("Button_Free_End");
  step(0.6);
  expectBalance();
  EXPECT_TRUE(driver().isEnabled("Button_Start"));
}

TEST_P(ZoravMishap, LeavingInMidCascadeKeepsTheWinAndTheFreeGame) {
  player.spin(Outcome::cascades);
  untilVisible("Panel_1_mask");
  // Seed 1 leaves after 0.1 seconds and seed 2 after 0.5.
  step(0.4 * GetParam() - 0.3);
  tap("Button_back");
  step(3);
  ASSERT_FALSE(context().games.isInRoom());

  enterRoom(*this, kBeginnersRoom);
  expectBalance();
  player.spin(Outcome::freeGame);
  untilVisible("fastSkelForFree");
  tap("Button_back");
  step(3);

  enterRoom(*this, kBeginnersRoom);
  // The spin that won the free game is in the ledger, but the player left before it was watched to
  // its end.
  checked = ledger.spins;
  playFreeGame();
  expectBalance();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ZoravMishap, testing::Values(1, 2));

}  // namespace
}  // namespace pemo::zorav
