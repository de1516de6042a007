/*
 * Drives the tree page's three scratch cards against replies set by hand and checks what the
 * player sees: countdowns, prize faces, toasts and the water stock. Each test goes through
 * openWith, which plants the card states before the page opens; where a card is tapped, the reply
 * to its request is planted first too. The waits place a tap or a check before, during or after
 * the scratching, and the requests the server has received show whether a tap asked for anything.
 */
#include "engine/clips/clip_player.h"
#include "engine/input_router.h"
#include "engine/widgets/label.h"
#include "protocol/records/login.h"
#include "sandbox/features/fortune_tree.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

class TreeScratchCards : public WorldTest {
 protected:
  void SetUp() override {
    sandbox.feature<sandbox::FortuneTree>().openAll();
    toHall();
  }
  // The reply must be planted before the page opens, since the page takes its cards from it.
  void openWith(guaguacard_record cards) {
    server().replace<req_dragon_fortune_info>(
        notify_dragon_fortune_info{.is_open = 1, .level = 1, .card_record = cards});
    open("layerFortuneTreeMain");
    settle();
  }
  // A scratching in progress is known by a ClipPlayer among the panel's direct children; the cast
  // gives null for other nodes, which counts as no match.
  bool isScratching() {
    return std::ranges::any_of(driver().find("Node_panel_scratch")->children(),
                               [](Node* child) { return dynamic_cast<ClipPlayer*>(child); });
  }
  std::string countdownOf(int card) {
    return text(fmt::format("content_node{}/Txt_scratch", card));
  }
};

TEST_F(TreeScratchCards, CountDownWithoutShowingWholeDays) {
  constexpr int kHour = 3600;
  // Card 1 has 3725 seconds, which is 1 hour, 2 minutes and 5 seconds. Card 2 has 25 hours, of
  // which the whole day is left out and 01:00:00 remains.
  openWith({.card1state = 2,
            .card2state = 2,
            .card3state = 2,
            .card1content = kHour + 125,
            .card2content = 24 * kHour + kHour,
            .card3content = 2});
  EXPECT_EQ(countdownOf(1), "01:02:05");
  EXPECT_EQ(countdownOf(2), "01:00:00");
  EXPECT_EQ(countdownOf(3), "00:00:02");
  step(1);
  EXPECT_EQ(countdownOf(1), "01:02:04");
  EXPECT_EQ(countdownOf(2), "00:59:59");
  // With the second before, 2.1 seconds have passed: beyond the third card's 2, but short of the
  // others' third tick.
  step(1.1);
  // The third card is ready, and the others count on from where they were.
  EXPECT_TRUE(isVisible("content_node3/scratch_wait_cover"));
  EXPECT_TRUE(isVisible("img_hand_scratch"));
  EXPECT_EQ(countdownOf(1), "01:02:03");
  EXPECT_EQ(countdownOf(2), "00:59:58");
}

TEST_F(TreeScratchCards, ShowEachPrizeByItsKind) {
  struct Case {
    int content;
    const char* face;
    const char* number;
  };
  // 300 is still water and 3000 is already coins; 301 and 2999 lie between them and get the
  // customer service note instead of an amount.
  for (const Case& c :
       {Case{50, "sctatch_water_num", "50"}, Case{300, "sctatch_water_num", "300"},
        Case{3000, "scratch_coin_num", "3000"}, Case{301, "scratch_cover_note", "请联系客服！"},
        Case{2999, "scratch_cover_note", "请联系客服！"}}) {
    openWith({.card1state = 3, .card2state = 4, .card3state = 7, .card1content = c.content});
    EXPECT_EQ(text(fmt::format("content_node1/{}", c.face)), c.number) << c.content;
    EXPECT_FALSE(isVisible("content_node2/scratch_cover_note"));
    EXPECT_FALSE(isVisible("img_hand_scratch"));
    // Closed without an animation, so that the next round opens a fresh page that reads the new
    // content.
    context().ui.closeLayerByName("layer_fortunetree_main", uiac::none);
    settle();
  }
}

TEST_F(TreeScratchCards, AScratchedWaterPrizeFillsTheStock) {
  openWith({.card1state = 1, .card2state = 4, .card3state = 4});
  // Result 3 refuses the opening: the card keeps its cover and can be asked for again.
  server().replace<req_dragon_fortune_open_guaguacard>(
      notify_dragon_fortune_open_guaguacard{.result = 3});
  tap("btn_scratch1");
  EXPECT_EQ(toast(), "刮奖时间未到，请稍后再试！");
  EXPECT_TRUE(isVisible("content_node1/scratch_wait_cover"));

  // The granted reply carries the whole list, so card 2 moves from state 4 to a wait of 60 seconds
  // along with card 1's prize of 120.
  server().replace<req_dragon_fortune_open_guaguacard>(
      notify_dragon_fortune_open_guaguacard{.card_state = {.card1state = 3,
                                                           .card2state = 2,
                                                           .card3state = 4,
                                                           .card1content = 120,
                                                           .card2content = 60},
                                            .left_water_count = 1370,
                                            .result = 1});
  tap("btn_scratch1");
  step(0.3);
  tap("btn_scratch1");  // Being scratched: it asks nothing more.
  until([&] { return toast() == "恭喜您成功获得120G水滴！"; }, 3, "the prize");
  // One request was refused and one granted; a tap let through during the scratching would make it
  // three.
  EXPECT_THAT(server().received<req_dragon_fortune_open_guaguacard>(), testing::SizeIs(2));
  EXPECT_EQ(text("content_node1/sctatch_water_num"), "120");
  // The wait is still a full minute when the prize is announced, so the scratching has taken no
  // seconds off it.
  EXPECT_EQ(countdownOf(2), "00:01:00");
  step(2);
  EXPECT_EQ(text("Txt_water"), "1370G");
  EXPECT_FALSE(driver().find("btn_scratch1")->as<Widget>().isTouchable());
}

TEST_F(TreeScratchCards, ACardTouchedAsItsReplyComesOpensOnce) {
  openWith({.card1state = 1, .card2state = 4, .card3state = 4});
  server().replace<req_dragon_fortune_open_guaguacard>(notify_dragon_fortune_open_guaguacard{
      .card_state = {.card1state = 3, .card2state = 4, .card3state = 4, .card1content = 120},
      .left_water_count = 1370,
      .result = 1});
  driver().tap("btn_scratch1");
  // The reply has come once its scratching is on the panel.
  until([&] { return isScratching(); }, 2, "the reply");
  // A tap quicker than a frame, in the wake of the reply's.
  const Widget& card = driver().find("btn_scratch1")->as<Widget>();
  // The touches go straight to the input router, with no step between began and ended, so no time
  // passes within the tap.
  const Vec2 at = card.toWorld(card.getMidPos());
  app().stage.input().touch(TouchPhase::began, at);
  app().stage.input().touch(TouchPhase::ended, at);
  step(2);
  EXPECT_THAT(server().received<req_dragon_fortune_open_guaguacard>(), testing::SizeIs(1));
  EXPECT_EQ(toast(), "恭喜您成功获得120G水滴！");
}

TEST_F(TreeScratchCards, ACardOpenedWhileAnotherIsScratchedStaysOpened) {
  openWith({.card1state = 1, .card2state = 1, .card3state = 4});
  // Each reply is the list as it stands once that card is open.
  server().replace<req_dragon_fortune_open_guaguacard>(
      [](sandbox::Connection& client, const req_dragon_fortune_open_guaguacard& request) {
        // The answer depends on the card: the first request gets card 2 still at 1 with content 0,
        // the second gets it at 3 with 5000.
        const bool both = request.cardid == 2;
        client.send(
            notify_dragon_fortune_open_guaguacard{.card_state = {.card1state = 3,
                                                                 .card2state = both ? 3 : 1,
                                                                 .card3state = 4,
                                                                 .card1content = 120,
                                                                 .card2content = both ? 5000 : 0},
                                                  .left_water_count = 1370,
                                                  .result = 1});
      });
  driver().tap("btn_scratch1");
  until([&] { return isScratching(); }, 2, "the first reply");
  driver().tap("btn_scratch2");
  // The first card's scratching ends while the second's plays.
  until([&] { return toast() == "恭喜您成功获得120G水滴！"; }, 2, "the first prize");
  // The first reply still lists card 2 at state 1. Were that list shown now, it would bring back
  // the cover and the touch of a card opened since.
  EXPECT_FALSE(driver().find("btn_scratch2")->as<Widget>().isTouchable());
  EXPECT_FALSE(isVisible("content_node2/scratch_wait_cover"));
  driver().tap("btn_scratch2");
  until([&] { return toast() == "恭喜您成功获得5000金币，请查收邮件！"; }, 2, "the second prize");
  EXPECT_THAT(server().received<req_dragon_fortune_open_guaguacard>(), testing::SizeIs(2));
  EXPECT_EQ(text("content_node2/scratch_coin_num"), "5000");
}

TEST_F(TreeScratchCards, AnOpeningLostWithTheLineMayBeTriedAgain) {
  openWith({.card1state = 1, .card2state = 4, .card3state = 4});
  // The request is received but not answered, so it is the reconnect that has to free the card for
  // another tap.
  server().replaceWithSilence<req_dragon_fortune_open_guaguacard>();
  tap("btn_scratch1");
  reconnect();
  server().replace<req_dragon_fortune_open_guaguacard>(notify_dragon_fortune_open_guaguacard{
      .card_state = {.card1state = 3, .card2state = 4, .card3state = 4, .card1content = 120},
      .left_water_count = 1370,
      .result = 1});
  tap("btn_scratch1");
  until([&] { return toast() == "恭喜您成功获得120G水滴！"; }, 3, "the prize");
  EXPECT_THAT(server().received<req_dragon_fortune_open_guaguacard>(), testing::SizeIs(2));
}

TEST_F(TreeScratchCards, NoCountdownTicksOnceThePageCloses) {
  openWith({.card1state = 2, .card2state = 4, .card3state = 4, .card1content = 100});
  const std::string first = countdownOf(1);
  // Waiting for a tick puts the test at a known point in the second: 0.9 and 0.12 then add up to
  // 1.02 seconds, just past the next tick.
  until([&] { return countdownOf(1) != first; }, 2, "a tick");
  const Label& clock = driver().find("content_node1/Txt_scratch")->as<Label>();
  step(0.9);
  const std::string shown = clock.text();
  // The next tick falls within the closing animation, while the page is still drawn.
  context().ui.closeLayerByName("layer_fortunetree_main", uiac::ac2);
  step(0.12);
  EXPECT_EQ(clock.text(), shown);
}

}  // namespace
}  // namespace pemo
