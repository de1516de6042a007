/*
 * Plays the queen game for forty rounds on each of several seeds, and after each round compares
 * the money on screen with the table's own figures. playRound taps the buttons and hands over to
 * finishRound, which makes any pending free-game choice and waits until the shown balance is
 * right. The two disturbances, a dropped line and a walk out of the room, end in finishRound as
 * well, so the table is at rest before the next round begins. A separate test without seeds covers
 * the opening info being lost.
 */
#include "games/game_mgr.h"
#include "services/config/tables.h"
#include "tests/support/queen_table.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

/// Plays whatever the seed deals, in every manner, and checks the screen against the ledger.
class QueenJourney : public WorldTest, public testing::WithParamInterface<int> {
 protected:
  QueenJourney() : WorldTest({.seed = static_cast<std::uint64_t>(GetParam())}) {}

  void playRound(int round) {
    driver().tap("Button_start");
    if (round % 3 == 0) driver().tap("Button_stop");
    finishRound();
    EXPECT_EQ(table.shown("winMoney"), table.seat().roundWin);
  }

  void finishRound() {
    step(0.2);
    // Only a free game that still lacks an option waits for the player; one already chosen just
    // plays on.
    if (const auto& game = table.dealer().freeGame(); game && !game->option) {
      untilVisible("Button_enterfree_start1", 60);
      // Seeds start at different options and then cycle: with seed 2 the first free game takes
      // index 2 and the second (2 + 1) % 3 = 0.
      table.choose(queen::QueenConfig::freeOptions[(GetParam() + freeGames_++) % 3].times);
    }
    table.playOn();
    until([this] { return table.shown("myCoin") == table.balance(); }, 0.6, "the right balance");
  }

  void dropInMidSpin() {
    server().faults.muted = true;
    tap("Button_start");
    // The mute is lifted before the connections drop, so it touches the start tap but not the
    // reconnect.
    server().faults.muted = false;
    server().dropConnections();
    // Entering the table sent the first request, so the second shows that the game asked for its
    // state again. The count is exact, which is why this runs before leaveInMidCascade enters the
    // table once more.
    until([this] { return server().received<req_queen_info>().size() == 2; }, 30);
    finishRound();
  }

  void leaveInMidCascade() {
    table.spin(queen_wish::cascades(3));
    untilVisible("all_pattern");
    step(1.2);
    table.leave();
    step(3);
    table.enter();
    finishRound();
  }

  QueenTable table{*this};

 private:
  int freeGames_ = 0;
};

TEST_P(QueenJourney, TheScreenAgreesWithTheLedger) {
  constexpr int kRounds = 40;
  table.enter();
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE(round);
    if (round % 8 == 0) driver().tap("Button_speedUp");
    if (round % 5 == 0) driver().tap("Button_add");
    // Dealt on purpose, since a seed might not bring a free game by itself.
    if (round == 12) table.dealer().dealNext(queen_wish::freeGame());
    if (round == 20) dropInMidSpin();
    if (round == 30) leaveInMidCascade();
    playRound(round);
  }
}

// The range excludes its end, so the seeds are 1 to 6 and each remainder by 3 comes up twice.
INSTANTIATE_TEST_SUITE_P(Seeds, QueenJourney, testing::Range(1, 7));

using QueenOpening = WorldTest;

TEST_F(QueenOpening, InfoThatTheLineTookIsAskedForOnceTheRoomIsEnteredAgain) {
  toHall();
  const RoomRow& room = *context().tables.getRoomById(QueenTable::kPaidRoom);
  constexpr int kLockedBet = 3;
  // The server answers the opening's info only once the line is back, with a bet of its own.
  int asked = 0;
  server().replace<req_queen_info>([&](sandbox::Connection& client, const req_queen_info&) {
    if (asked++ == 0) return;
    client.send(notify_queen_info{.singlebet = room.min_bet,
                                  .beishu_index = {1},
                                  .bet_index = {room.extra1.begin(), room.extra1.end()},
                                  .locked_bet = kLockedBet,
                                  .locked_beishu = 1,
                                  .balance = account().role.money});
  });
  QueenTable table(*this);
  table.enter();
  settle();
  // The locked bet counts from one, so 3 picks extra1.at(2): with a min_bet of 10 and a third
  // entry of 5, the screen must show 50.
  const std::int64_t locked = room.min_bet * room.extra1.at(kLockedBet - 1);
  EXPECT_EQ(text("singleBet"), "");  // No bet is known.
  reconnect();
  until([&] { return asked > 1; }, 5, "the info");
  settle();
  EXPECT_EQ(table.shown("singleBet"), locked);
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace pemo
