/*
 * Plays the zorav slot against a sandbox server, whose replies are dealt by its house or written
 * by hand, and compares the screen with an independent reading of the same result. Many tests hang
 * on the default stake of 200, that is 10 on each of 20 lines. A spin is begun and then watched to
 * its end, and the checks made in between see the locked bar and the stake already taken. The last
 * test leaves out the client and holds the sandbox's dealer to the rules by which results are
 * read.
 */
#include "tests/support/zorav.h"

#include "games/game_mgr.h"
#include "games/zorav/da_game.h"
#include "games/zorav/game_main.h"
#include "services/audio/audio_mgr.h"
#include "tests/support/world_test.h"

namespace pemo::zorav {
namespace {

using Result = notify_treasure_zorav_spin_result;

class ZoravTest : public WorldTest {
 protected:
  void enter(int room = kBeginnersRoom) { enterRoom(*this, room); }

  // Changes the account as well as telling the client, so that both sides reckon with the same
  // balance.
  void setMoney(int money) {
    account().role.money = money;
    server().push(notify_money_update{.money = money});
    settle();
  }

  /// Plays one spin that the server answers with `result`.
  void play(const Result& result) {
    // The replacement stays in force after this spin, so later spins get the same answer until
    // another one is set.
    server().replace<req_treasure_zorav_spin>(result);
    player.spin();
    player.watchSpin();
    // Gives the bar and the texts a moment to settle after the spin's end.
    step(0.3);
  }

  bool isEnabled(std::string_view path) { return driver().isEnabled(path); }
  std::size_t spinsSent() { return server().received<req_treasure_zorav_spin>().size(); }
  std::size_t buysSent() { return server().received<req_treasure_zorav_buy_spin>().size(); }

  Player player{*this};
};

/// Two blocks in which nothing wins, with `symbols` at the bottom of the first columns.
Result resultWith(const std::vector<std::vector<Cell>>& symbols) {
  // The upper block is there to refill the lower one. Columns count from 1, and each is filled up
  // with its own number as icon, so neighbouring columns have no filler in common and a win can
  // come only from `symbols`.
  Board board{.top = std::vector<Cell>(2 * kTopCells, {7})};
  for (int col : kAllColumns) {
    if (col <= std::ssize(symbols)) {
      for (const Cell& symbol : symbols[col - 1]) board.stack(col, symbol.icon, symbol.deno);
    }
    while (board.columns[col].size() < 2 * kRows) board.stack(col, col, 1);
  }
  return {.symbol_list = toSymbolList(board)};
}

TEST_F(ZoravTest, TheStakeShownIsTheStakeSent) {
  signIn();
  // The index 99 is beyond the list and falls back to the highest bet, 100 a line or 2000 in all.
  // Adding then changes nothing, and one step down gives 90.
  server().replace<req_treasure_zorav_info>(notify_treasure_zorav_info{.locked_bet = 99});
  enter();
  EXPECT_EQ(text("Text_SumBet"), "2000");
  tap("Button_AddBet");
  tap("Button_SubBet");
  EXPECT_EQ(text("Text_BetScore"), "90");

  const std::int64_t before = account().role.money;
  player.spin(Outcome::loss);
  // The stake of 90 × 20 = 1800 is gone as soon as the spin starts, before its result is shown.
  EXPECT_EQ(text("Text_Coin"), std::to_string(before - 1800));
  for (const char* locked : {"Button_Start", "Button_AddBet", "Button_SubBet", "Button_buyGame"}) {
    EXPECT_FALSE(isEnabled(locked)) << locked;
  }
  player.watchSpin();
  const auto sent = server().received<req_treasure_zorav_spin>();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].line, 20);
  EXPECT_EQ(sent[0].bet_index, 9);
  EXPECT_TRUE(isEnabled("Button_AddBet"));
}

TEST_F(ZoravTest, AutoSpinsUntilTheCoinsRunOut) {
  enter();
  // 400 pays for exactly two spins of 200. Both are told to lose, so no win can pay for a third.
  setMoney(400);
  player.house().dealer.tellNext(Outcome::loss);
  player.house().dealer.tellNext(Outcome::loss);
  tap("Button_Auto");
  EXPECT_FALSE(isVisible("Button_buyGame"));
  until([&] { return !tip().empty(); });
  EXPECT_EQ(confirmTip(), "金钱不足");
  EXPECT_EQ(spinsSent(), 2);
  // Auto play outlasts the refusal: this press switches it off, which brings the buy button back.
  tap("Button_Auto");
  EXPECT_TRUE(isVisible("Button_buyGame"));
  tap("Button_Start");
  EXPECT_EQ(confirmTip(), "金钱不足");
  EXPECT_EQ(spinsSent(), 2);
}

TEST_F(ZoravTest, AFreeGameIsSoldOnlyAboveItsPriceAndWithTheServersLeave) {
  player.house().sellsFreeGames = false;
  enter();
  // The balance must be above the price, not equal to it, so 10000 is refused and 10001 gets
  // through to the question of leave. Without that leave no purchase is sent and the panel stays
  // open.
  setMoney(10'000);
  tap("Button_buyGame");
  EXPECT_EQ(text("Text_gm_price"), "10000");
  tap("Button_gm_start");
  EXPECT_EQ(confirmTip(), "金钱不足");
  setMoney(10'001);
  tap("Button_gm_start");
  EXPECT_EQ(toast(), "抱歉，您的活跃度不足，暂时无法购买此功能。");
  EXPECT_TRUE(isVisible("Panel_buyGame"));
  EXPECT_EQ(buysSent(), 0);
}

TEST_F(ZoravTest, ABoughtSpinThatBringsNoFreeGameLeavesTheNextOneAtItsUsualStake) {
  enter();
  setMoney(30'000);
  player.house().dealer.tellNext(Outcome::loss);
  player.buy();
  // The purchase takes 10000. The spin after it must take the usual 200 again, which shows that
  // nothing of the bought spin is carried over.
  EXPECT_EQ(text("Text_Coin"), "20000");
  player.watchSpin();
  EXPECT_TRUE(isEnabled("Button_buyGame"));
  player.spin(Outcome::loss);
  EXPECT_EQ(text("Text_Coin"), "19800");
}

TEST_F(ZoravTest, TheBarIsLockedFromTheTriggerAndAutoWaitsForBothFreeScreens) {
  enter();
  Result trigger = resultWith({});
  trigger.free_spins = 2;
  play(trigger);
  for (const char* locked : {"Button_Start", "Button_AddBet", "Button_SubBet", "Button_buyGame"}) {
    EXPECT_FALSE(isEnabled(locked)) << locked;
  }
  // Auto play is switched on while the free game's start screen is due. Only the trigger has been
  // sent 4 s later, because the screen waits for its button.
  tap("Button_Auto");
  step(4);
  EXPECT_EQ(text("AtlasLabel_enterfree_freecount"), "2");
  EXPECT_EQ(spinsSent(), 1);

  // The multiplier is carried from one free spin to the next: 30 at X2, then at X4.
  server().replace<req_treasure_zorav_spin>(resultWith({{{11}}, {{11}}, {{11}}}));
  tap("Button_Free_Start");
  player.watchSpin();
  // One way of icon 11 over three columns pays 30 × 10 × 2 = 600, then 30 × 10 × 4 = 1200. The
  // text shows each spin's own win, as a running sum would read 1800.
  EXPECT_EQ(text("freeWin"), "600");
  EXPECT_FALSE(isVisible("Button_Auto"));
  player.watchSpin();
  EXPECT_EQ(text("freeWin"), "1200");
  EXPECT_TRUE(isVisible("Image_lastFreeSpin"));
  step(5);
  // Three requests are the trigger and its two free spins. The end screen holds auto play back
  // until its button is pressed.
  EXPECT_EQ(spinsSent(), 3);
  tap("Button_Free_End");
  player.watchSpin();
  // Back in the usual game the same board pays 30 × 10 × 1 = 300, so the multiplier has started
  // over.
  EXPECT_EQ(text("Text_WinScore"), "300");
}

TEST_F(ZoravTest, ColumnsAfterTheThirdScatterStopSlowlyUntilStopIsPressed) {
  enter();
  const Result result = resultWith({{{kScatter}}, {{kScatter, 2}}, {{kScatter}}});
  server().replace<req_treasure_zorav_spin>(result);
  player.spin();
  untilVisible("Panel_4/fastSkelForFree");
  step(0.1);
  EXPECT_TRUE(isVisible("Image_tip6"));
  EXPECT_TRUE(isVisible("Panel_0/scatter_1_2"));
  // The number of ways is the product of the symbols in the columns that have stopped. The first
  // three show 5, 5 and 6, which makes 150. The second has one fewer than the third because its
  // scatter is two cells tall. The last three bring 6 × 6 × 5 more, hence 27000 below.
  EXPECT_EQ(text("Text_lushu"), "150");
  step(3.8);
  EXPECT_TRUE(isVisible("Panel_5/fastSkelForFree"));
  // Stopping ends the slow columns at once, and nothing of their effects may stay on the screen.
  tap("Button_Stop");
  step(0.3);
  EXPECT_FALSE(player.isSpinning());
  EXPECT_FALSE(isVisible("Panel_mask") || isVisible("fastSkelForFree") || isVisible("Image_tip6"));
  EXPECT_EQ(text("Text_lushu"), "27000");
  EXPECT_EQ(player.symbolsShown(), symbolsOf(lastBoardOf(result)));
}

TEST_F(ZoravTest, ATapSkipsTheBigWinsCountAndALaterOneClosesIt) {
  enter();
  player.spin(Outcome::bigWin);
  untilVisible("Panel_bigwin", 60);
  const std::string win = std::to_string(player.house().ledger.last.money);
  // A touch right as the panel appears does not skip the count, which is still running half a
  // second later. The next touch brings up the full sum.
  tap("Panel_bigwin");
  step(0.5);
  EXPECT_NE(text("Text_BigWin"), win);
  tap("Panel_bigwin");
  EXPECT_EQ(text("Text_BigWin"), win);
  // Two touches close together while the panel may already be closing: it has to be gone after
  // them.
  tap("Panel_bigwin");
  step(0.2);
  driver().tap("Panel_bigwin");
  step(0.55);
  EXPECT_FALSE(isVisible("Panel_bigwin"));
}

TEST_F(ZoravTest, OddAndBrokenResultsAreShownToTheirEnd) {
  enter();
  // Spoils one field of each kind: a negative icon, an unknown symbol, the lowest possible sum and
  // a negative number of free spins. The reels must still end on the board that the reading gives,
  // with the start button usable.
  Result garbled = resultWith({{{9}}, {{29, 3}}, {{9}}});
  garbled.silver2glod_list = {{.desticon = -7, .pos = 2}};
  garbled.symbol_list[40] = {.icon = 77, .deno = 9};
  garbled.money = INT64_MIN;
  garbled.free_spins = -3;
  Result cutShort = resultWith({{{8}, {8}}, {{kWild, 4}}, {{8}}});
  // Only the last 32 entries remain, so the win clears cells for which the list holds no refill.
  cutShort.symbol_list.erase(cutShort.symbol_list.begin(), cutShort.symbol_list.end() - 32);

  const std::pair<const char*, Result> results[]{
      {"empty", {}},
      {"garbled", garbled},
      {"without refills", cutShort},
      {"silver that stays", resultWith({{{24, 2}}, {{24, 2}}, {{24, 2}}})},
      {"eight cells cleared", resultWith({{{9}}, {{9, 4}, {9, 4}}, {{3, 4}, {49, 3}}})},
  };
  for (const auto& [what, result] : results) {
    play(result);
    step(1);
    EXPECT_EQ(player.symbolsShown(), symbolsOf(lastBoardOf(result))) << what;
    EXPECT_TRUE(isEnabled("Button_Start")) << what;
  }

  // A result that no spin asked for must not touch the board, which still shows the last case.
  server().push(resultWith({{{11}}, {{11}}, {{11}}}));
  step(3);
  EXPECT_EQ(player.symbolsShown(), symbolsOf(lastBoardOf(results[4].second))) << "not asked for";
}

/// Unlike the sandbox, it stands tall symbols anywhere, across blocks too, and spoils some entries.
Result unrulyResult(RandomSource& random) {
  constexpr std::array kIcons{1, 2, 3, 4, 5, 21, 22, 41, 43, kScatter, kWild};
  const int blocks = random.between(1, 3);
  Board board;
  for (int col : kAllColumns) {
    // A tall symbol may reach beyond the last row wanted, so columns can end at different heights.
    while (std::ssize(board.columns[col]) < blocks * kRows) {
      board.stack(col, random.pick(kIcons), random.between(1, kMaxHeight));
    }
  }
  while (std::ssize(board.top) < blocks * kTopCells) board.top.push_back({random.pick(kIcons)});
  Result result{.symbol_list = toSymbolList(board)};
  for (int entry = 0; entry < 20; ++entry) {
    result.silver2glod_list.push_back({random.pick(kIcons), random.between(0, kBlockSize)});
  }
  return result;
}

TEST_F(ZoravTest, TheReelsFollowAnyDealer) {
  enter();
  // The fixed seed makes a failing spin repeatable. Speed-up is switched now and then, so both
  // paces meet the same kind of boards.
  RandomSource random(3);
  for (int spin = 0; spin < 40; ++spin) {
    if (random.chance(0.3)) tap("Button_speedUp");
    const Result result = unrulyResult(random);
    play(result);
    step(1);
    ASSERT_EQ(player.symbolsShown(), symbolsOf(lastBoardOf(result))) << "spin " << spin;
  }
}

TEST_F(ZoravTest, AnExperienceRoomPlaysWithPlayMoneyAndAHighRoomSellsNothing) {
  enter(kExperienceRoom);
  // The balance here is the room's own 10000000 and not the account's, and a losing spin takes
  // 20000 from it.
  EXPECT_EQ(text("Text_Coin"), "10000000");
  tap("Button_sure");
  player.spin(Outcome::loss);
  player.watchSpin();
  EXPECT_EQ(text("Text_Coin"), "9980000");
  tap("Button_back");

  enter(kHighRoom);
  EXPECT_FALSE(isVisible("Button_buyGame"));
  // In other rooms switching auto play off brings the buy button back. Here it has to stay hidden.
  tap("Button_Auto");
  tap("Button_Auto");
  EXPECT_FALSE(isVisible("Button_buyGame"));
}

TEST_F(ZoravTest, TurboStartsOffAtEveryVisitButItsRollTimeIsKeptForTheRun) {
  // Looked up anew for each use, since leaving the room ends the game that a kept pointer would
  // refer to.
  const auto slot = [this] {
    return &dynamic_cast<GameMain&>(context().games.getCurGame()).COM<DAGame>();
  };
  enter();
  EXPECT_FLOAT_EQ(slot()->getRollTime(), 0.35f);
  // The first press gives 0.25, but switching off gives 0 and not the 0.35 of the start. After
  // four presses turbo is off, and the next visit begins with that 0.
  for (const float expected : {0.25f, 0.0f, 0.25f, 0.0f}) {
    tap("Button_speedUp");
    EXPECT_FLOAT_EQ(slot()->getRollTime(), expected);
  }
  tap("Button_back");
  enter();
  EXPECT_FALSE(slot()->isSpeedUp());
  EXPECT_FLOAT_EQ(slot()->getRollTime(), 0.0f);
  tap("Button_speedUp");
  EXPECT_TRUE(slot()->isSpeedUp());
  EXPECT_FLOAT_EQ(slot()->getRollTime(), 0.25f);
}

TEST_F(ZoravTest, ThePagesShowThePayTableAndSwitchTheMusic) {
  enter();
  tap("Button_help");
  EXPECT_EQ(text("Text_pay_11_6"), "80");
  EXPECT_EQ(text("Text_pay_9_4"), "25");
  tap("closeBtn");
  EXPECT_FALSE(isVisible("Panel_help"));

  tap("Button_set");
  // The settings page names the signed-in account, and its music box reaches through to the audio
  // service.
  EXPECT_EQ(text("Text_account"), account().role.nickname);
  tap("CheckBox_music");
  EXPECT_FALSE(context().audio.getMscIsOpen());
  tap("closeBtn");
  EXPECT_FALSE(isVisible("centerRoot"));
}

TEST(ZoravDealer, DealsWhatTheClientReadsBack) {
  sandbox::ZoravDealer dealer(5);
  for (int spin = 0; spin < 300; ++spin) {
    // Every tenth spin is told to cascade, and the spins 1, 51, 101 and so on are bought. The two
    // never fall on the same spin, so an order is used up by the spin it was given for.
    if (spin % 10 == 0) dealer.tellNext(Outcome::cascades);
    const auto deal = spin % 50 == 1 ? dealer.boughtSpin() : dealer.spin(kPaidMultiplier);
    CascadeRun run(deal.result, kPaidMultiplier);
    // next() must be run to its end before the sums and the final board can be read. No winning
    // silver symbol may be left unturned, no cell in view may stay empty, and free spins come
    // exactly when there are enough scatters.
    while (const auto cascade = run.next()) {
      ASSERT_EQ(std::ranges::count(cascade->hits, Fate::kept, &Hit::fate), 0) << spin;
    }
    ASSERT_EQ(run.sumTimes(), deal.sumTimes) << spin;
    ASSERT_EQ(std::ranges::count(run.board().symbolsInView(), kEmpty, &Placed::icon), 0) << spin;
    ASSERT_EQ(deal.result.free_spins > 0, run.board().scatters() >= kScattersForFreeGame) << spin;
  }
}

}  // namespace
}  // namespace pemo::zorav
