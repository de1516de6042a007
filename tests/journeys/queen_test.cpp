#include "games/game_mgr.h"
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
    if (const auto& game = table.dealer().freeGame(); game && !game->option) {
      untilVisible("Button_enterfree_start1", 60);
      table.choose(queen::QueenConfig::freeOptions[(GetParam() + freeGames_++) % 3].times);
    }
    table.playOn();
    until([this] { return table.shown("myCoin") == table.balance(); }, 0.6, "the right balance");
  }

  void dropInMidSpin() {
    server().faults.muted = true;
    tap("Button_start");
    server().faults.muted = false;
    server().dropConnections();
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
    if (round == 12) table.dealer().dealNext(queen_wish::freeGame());
    if (round == 20) dropInMidSpin();
    if (round == 30) leaveInMidCascade();
    playRound(round);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, QueenJourney, testing::Range(1, 7));

}  // namespace
}  // namespace pemo
