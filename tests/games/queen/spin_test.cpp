/*
 * Plays the queen slot through its buttons and checks what the player sees: stakes, landing times,
 * cascades, big wins, auto play and recovery from a lost reply. Deals are queued with the table's
 * dealer or written by hand as server messages, and time is then stepped until the table is ready
 * again. Where a deal is at hand, the expected board and sums are worked out from it, so the
 * screen is held against what was dealt. Times are in seconds.
 */
#include "games/game_mgr.h"
#include "games/queen/queen_col.h"
#include "services/session/user_data.h"
#include "tests/games/queen/queen_fixture.h"

namespace pemo {
namespace {

using namespace queen_wish;
using queen::BigWin;
using testing::ElementsAre;
using QueenSpin = QueenTest;

TEST_F(QueenSpin, TakesItsBetsFromTheInfoAndKeepsTheChoiceInRange) {
  // locked_bet counts from 1, so 3 picks the multiplier 5 and the single bet shows 100 × 5 = 500.
  server().push(notify_queen_info{
      .singlebet = 100, .bet_index = {1, 2, 5, 10, 20}, .locked_bet = 3, .balance = 777'000});
  settle();
  EXPECT_EQ(table.shown("singleBet"), 500);
  EXPECT_EQ(table.shown("myCoin"), 777'000);
  EXPECT_EQ(context().user.getMoney(), 777'000);

  // The total is the single bet times the multiplier times 20: one step down from 5 gives 100 × 2
  // × 20 = 4000, the next 2000. A press at either end of the list changes nothing, hence the
  // repeated 2000 and 40000. The last press leaves the multiplier 10, the fourth in the list,
  // which is the index 4 that the request must carry.
  const std::pair<std::string_view, int> presses[] = {{"Button_del", 4000},  {"Button_del", 2000},
                                                      {"Button_del", 2000},  {"Button_max", 40000},
                                                      {"Button_add", 40000}, {"Button_del", 20000}};
  for (const auto& [button, total] : presses) {
    tap(button);
    EXPECT_EQ(table.shown("allBet"), total) << button;
  }
  tap("Button_start");
  EXPECT_THAT(server().received<req_queen_spin>(),
              ElementsAre(req_queen_spin{.bet_beishu_index = 1, .bet_index = 4}));
}

TEST_F(QueenSpin, NeedsBetsAndTheWholeStake) {
  // One coin less than the stake is enough to refuse the spin, and the refusal must leave auto
  // play off as well.
  server().push(
      notify_queen_info{.singlebet = kLineBet, .bet_index = {1}, .balance = kTotalBet - 1});
  settle();
  table.startAuto();
  EXPECT_EQ(toast(), "您的金币不足,请及时充值!");
  EXPECT_TRUE(table.isReady());
  EXPECT_FALSE(isVisible("Image_auto_bg"));

  // With an empty bet list there is nothing for locked_bet 7 to pick, so the press ends in a
  // message. The count below covers both halves of the test: neither sent a request.
  server().push(notify_queen_info{.singlebet = kLineBet, .locked_bet = 7, .balance = 1000});
  step(2);
  tap("Button_start");
  EXPECT_EQ(toast(), "获取游戏配置失败，请重新进入游戏");
  EXPECT_FALSE(isVisible("Button_stop"));
  EXPECT_EQ(table.spinsSent(), 0);
}

TEST_F(QueenSpin, LandsAtItsPace) {
  constexpr double kSlack = 0.08;
  table.spin(blank());
  EXPECT_NEAR(secondsUntilReady(), 1.433, kSlack);

  table.spin(blank());
  driver().tap("Button_stop");
  EXPECT_NEAR(secondsUntilReady(), 0.83, kSlack);

  // Picks a losing deal with two scatters whose anticipation falls on column 4, so the slow column
  // is timed without any win display in it.
  const auto teaser = [](const sandbox::QueenDeal& deal) {
    const auto grid = queen::Grid::fromSymbolList(deal.symbolList);
    return deal.outcome.total == 0 && grid.scatters() == 2 && anticipationColumn(grid) == 4;
  };
  table.spin(teaser);
  EXPECT_NEAR(secondsUntilReady(), 1.08 + 3.7, kSlack);

  // Speed-up drops the slow column: the same kind of deal took 1.08 + 3.7 = 4.78 s above and now
  // lands in 0.714 s.
  tap("Button_speedUp");
  table.spin(teaser);
  EXPECT_NEAR(secondsUntilReady(), 0.714, kSlack);
}

TEST_F(QueenSpin, ShowsEachCascadeOnTheLadderAndThenTheTotal) {
  const std::int64_t before = table.balance();
  table.spin(cascades(5));
  std::vector<std::string> clips{"start"};
  // Records a clip only when it differs from the last one seen. Until the table is ready, the
  // balance must stay at its old value less the stake, so the win may be credited only at the very
  // end.
  until(
      [&] {
        if (clipOf("multiAni") != clips.back()) clips.push_back(clipOf("multiAni"));
        EXPECT_TRUE(table.isReady() || table.shown("myCoin") == before - kTotalBet);
        return table.isReady();
      },
      20);
  // Five cascades give five climbs: x1-x2, x2-x3, x3-x5 and x5-x5 twice, with a pop before each
  // climb but the first. x5-x1 then takes the ladder back down.
  EXPECT_THAT(clips, ElementsAre("start", "x1-x2", "x2-pop", "x2-x3", "x3-pop", "x3-x5", "x5-pop",
                                 "x5-x5", "x5-pop", "x5-x5", "x5-x1"));

  const sandbox::QueenDeal& deal = table.seat().lastDeal;
  EXPECT_EQ(table.shown("winCoin"), deal.outcome.total);
  EXPECT_FALSE(isVisible("Panel_tips"));
  // Works out the final board by taking out each cascade's winning cells in order. The order
  // matters, since the cells of one cascade refer to the board that the one before it left.
  auto grid = queen::Grid::fromSymbolList(deal.symbolList);
  for (const auto& cascade : deal.outcome.cascades) {
    for (const queen::Cell cell : cascade.wins.cells) grid.remove(cell);
  }
  step(1);
  for (int column = 0; column < queen::kColumns; ++column) {
    const auto& reel = driver().find(fmt::format("col{}", column + 1))->as<queen::QueenCol>();
    // Including kRows checks one row above the window too. Reel icons count from 1 and grid rows
    // from 0. Centres lie at 120 × row + 60, so row 2 stands at 300.
    for (int row = 0; row <= queen::kRows; ++row) {
      EXPECT_EQ(reel.icon(row + 1).index, grid.at({column, row}));
      EXPECT_EQ(reel.icon(row + 1).position().y, 120 * row + 60);
    }
  }
}

/// The part of a node's box that its clipping ancestors let show, in the world.
Rect shownPart(const Node& node) {
  // Each clipping ancestor narrows the box further. Sizes are clamped at 0 for boxes that miss the
  // clip: one that ends at 100 against a clip that starts at 120 would otherwise get a width of
  // -20.
  Rect part = node.toWorld().bounds(node.localBox());
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (!above->isClipping()) continue;
    const Rect clip = above->toWorld().bounds(above->localBox());
    const float left = std::max(part.x, clip.x);
    const float bottom = std::max(part.y, clip.y);
    part = {left, bottom, std::max(0.0f, std::min(part.right(), clip.right()) - left),
            std::max(0.0f, std::min(part.top(), clip.top()) - bottom)};
  }
  return part;
}

TEST_F(QueenSpin, TheWindowShowsItsThreeRowsAndNothingOfTheRowsAroundThem) {
  const Node& window = *driver().find("Panel");
  const auto& shape = driver().find("col1")->as<queen::QueenCol>().shape();
  // Built from the row height and not from the panel's own height, so a panel that clips too
  // generously is caught.
  const Rect rows =
      window.toWorld().bounds({0, 0, window.size().width, shape.rowHeight * queen::kRows});
  constexpr float kSlack = 0.5f;
  const auto expectInRows = [&](std::string_view moment) {
    for (int column = 1; column <= queen::kColumns; ++column) {
      const auto& reel = driver().find(fmt::format("col{}", column))->as<queen::QueenCol>();
      // Covers the spare rows around the window as well. A picture that is hidden or wholly
      // clipped away cannot show outside it and is skipped.
      for (int row = shape.lowestRow; row <= shape.highestRow; ++row) {
        const Sprite& picture = reel.cellAt(row).iconImg();
        if (!picture.isShown()) continue;
        const Rect part = shownPart(picture);
        if (part.width <= 0 || part.height <= 0) continue;
        EXPECT_GE(part.y, rows.y - kSlack) << moment << ": column " << column << ", row " << row;
        EXPECT_LE(part.top(), rows.top() + kSlack)
            << moment << ": column " << column << ", row " << row;
      }
    }
  };
  expectInRows("at rest");
  table.spin(cascades(2));
  step(0.4);
  expectInRows("spinning");
  untilVisible("all_pattern");
  step(0.9);
  expectInRows("falling");
}

TEST_F(QueenSpin, SurvivesBadResults) {
  struct Case {
    notify_queen_spin_result result;
    std::int64_t win;
  };
  // An empty list and unknown symbols win nothing. Fifteen symbols 1 fill the board and pay 50
  // line bets on each of 20 lines, whatever `money` says. The index 0 plays at the single line
  // bet, while 99 plays at ten times that.
  const Case cases[] = {
      {{.bet_index = 1}, 0},
      {{.symbol_list = std::vector(17, 99), .bet_index = -5, .left_free_spins = -1}, 0},
      {{.symbol_list = std::vector(15, 1), .bet_index = 0, .money = 1}, 20 * 50 * kLineBet},
      {{.symbol_list = std::vector(15, 1), .bet_index = 99}, 20 * 50 * kLineBet * 10},
  };
  for (const auto& [result, win] : cases) {
    server().replace<req_queen_spin>(result);
    tap("Button_start");
    table.playOn();
    EXPECT_EQ(table.shown("winMoney"), win);
  }
  // A result that answers no request must leave the table ready.
  server().push(cases[2].result);
  step(3);
  EXPECT_TRUE(table.isReady());
}

TEST_F(QueenSpin, AutoPlayRunsUntilItsButtonIsPressed) {
  for (int spin = 0; spin < 3; ++spin) table.dealer().dealNext(blank());
  table.startAuto();
  EXPECT_FALSE(isVisible("Button_stop"));
  until([&] { return table.spinsSent() == 3; });
  tap("Button_auto");
  // A blank spin lands in about 1.4 s, so 4 s would be enough for a fourth one to be sent.
  step(4);
  EXPECT_EQ(table.spinsSent(), 3);
  EXPECT_TRUE(table.isReady());
}

TEST_F(QueenSpin, ABigWinWaitsForATouchThatCutsItsCount) {
  table.spin(bigWin(BigWin::mega));
  untilVisible("Panel_bigwin", 40);
  const std::int64_t win = table.seat().roundWin;
  EXPECT_EQ(clipOf("bigwinAni"), "megawin");
  // The count is past half the win when the panel comes up and still short of the whole, so the
  // touch has something to cut.
  EXPECT_THAT(table.shown("bigWinScore"), testing::AllOf(testing::Gt(win / 2), testing::Lt(win)));
  driver().tap("Panel_bigwin");
  EXPECT_EQ(table.shown("bigWinScore"), win);
  EXPECT_NEAR(secondsUntilReady(), 1.7, 0.1);

  table.spin(bigWin(BigWin::big));
  untilVisible("Panel_bigwin", 40);
  // Outside auto play the panel waits these 15 s for its touch. Ready then follows after 1.2 s,
  // against 1.7 s when the touch also had to cut the count.
  step(15);
  driver().tap("Panel_bigwin");
  EXPECT_NEAR(secondsUntilReady(), 1.2, 0.1);
  EXPECT_EQ(table.shown("myCoin"), table.balance());
}

TEST_F(QueenSpin, ABigWinInAutoPlayClosesOnceAndSpinsOnlyIfAutoIsStillOn) {
  table.dealer().dealNext(bigWin(BigWin::big));
  table.dealer().dealNext(bigWin(BigWin::super));
  table.startAuto();
  untilVisible("Node_aniBigWin", 40);
  // In auto play the touch closes the win and the next spin goes out by itself about 1.1 s later.
  step(4.6);
  driver().tap("Panel_bigwin");
  EXPECT_NEAR(secondsUntil([&] { return table.spinsSent() == 2; }), 1.1, 0.12);

  untilVisible("Node_aniBigWin", 40);
  // Untouched, the second win leaves after 9 s. Auto is switched off before another spin goes, and
  // the 2 s that follow are longer than the 1.1 s gap measured above, so a third spin would be
  // noticed.
  EXPECT_NEAR(secondsUntil([&] { return !isVisible("Node_aniBigWin"); }), 9, 0.1);
  tap("Button_auto");
  step(2);
  EXPECT_EQ(table.spinsSent(), 2);
  EXPECT_TRUE(table.isReady());
}

TEST_F(QueenSpin, AutoPlayCanBeEndedUnderABigWinWhichThenWaitsForATap) {
  table.dealer().dealNext(bigWin(BigWin::big));
  table.startAuto();
  untilVisible("Panel_bigwin", 40);
  tap("Button_auto");
  // With auto switched off the win no longer closes by itself. playOn then takes the round to its
  // end, and no second spin may follow.
  step(8);
  EXPECT_TRUE(isVisible("Node_aniBigWin"));
  table.playOn();
  EXPECT_EQ(table.spinsSent(), 1);
}

TEST_F(QueenSpin, AResultLostWithTheConnectionUnlocksTheOldBoard) {
  // While muted, the server receives the request but its reply is lost. It must speak again before
  // the connections drop, or the reconnect would go unanswered too.
  server().faults.muted = true;
  table.spin(cascades(1));
  step(2);
  server().faults.muted = false;
  server().dropConnections();
  until([&] { return table.isReady(); }, 30);
  settle();

  EXPECT_EQ(table.spinsSent(), 1);
  EXPECT_EQ(table.shown("myCoin"), table.balance());
  EXPECT_FALSE(isVisible("Button_stop"));
  // The reel is back at its resting height with icon 6, as on the board before the spin.
  const auto& reel = driver().find("col1")->as<queen::QueenCol>();
  EXPECT_EQ(reel.position().y, 0);
  EXPECT_EQ(reel.icon(1).index, 6);
}

TEST_F(QueenSpin, OnAChallengeCardTheSlotKeepsTheBalanceAndTellsOfTheFinish) {
  SessionRecord& session = context().user.getUserData();
  session.isFromGifCardEnterGame = true;
  server().push(notify_queen_info{.singlebet = kLineBet, .bet_index = {1}, .balance = 5000});
  // Draws a deal straight from the dealer to learn its total, then sends only its symbols and bet.
  // The reply names no money, so the 5000 less the stake plus the total must be the slot's own
  // reckoning.
  table.dealer().dealNext(cascades(1));
  const sandbox::QueenDeal deal = table.dealer().spin(kLineBet);
  server().replace<req_queen_spin>(
      notify_queen_spin_result{.symbol_list = deal.symbolList, .bet_index = 1});
  // A finish text that is set comes up after the spin and holds auto play at that one spin.
  session.queenCardFinishAlert = "挑战完成";

  table.startAuto();
  untilVisible("Button_cancle");
  step(2);
  EXPECT_EQ(text("Text_cont"), "挑战完成");
  EXPECT_EQ(table.spinsSent(), 1);
  EXPECT_EQ(table.shown("myCoin"), 5000 - kTotalBet + deal.outcome.total);
  tap("Button_cancle");

  // The text is used up once shown, so this spin brings no dialog until it is set again.
  // Cancelling kept the player in the room, while Button_sure leaves it and clears the card's
  // flag.
  tap("Button_start");
  table.playOn();
  EXPECT_FALSE(isVisible("Button_cancle"));
  session.queenCardFinishAlert = "挑战完成";
  tap("Button_start");
  untilVisible("Button_sure");
  settle();
  tap("Button_sure");
  EXPECT_FALSE(context().games.isInRoom());
  EXPECT_FALSE(session.isFromGifCardEnterGame);
}

}  // namespace
}  // namespace pemo
