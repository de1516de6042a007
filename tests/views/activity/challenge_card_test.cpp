/*
 * Drives a whole client against a sandbox server to check how challenge cards are shown, used and
 * carried into a game. A test scripts the server's bag or its replies, opens a layer by name, taps
 * nodes by path, then reads texts, session fields and the requests the server received. The path
 * under test runs from the bag to the card's question, on to the use request, and from its reply
 * into the game room. The session's card flag and amounts link these steps, and the notes shown
 * over a running game read them too. Scripts must be set before the layer opens or the button is
 * tapped, because the client asks at that moment.
 */
#include "engine/render/renderer.h"
#include "engine/widgets/label.h"
#include "games/framework/game_node.h"
#include "games/game_mgr.h"
#include "protocol/records/bag.h"
#include "protocol/records/room.h"
#include "sandbox/features/bag.h"
#include "sandbox/features/mirror.h"
#include "sandbox/features/rooms.h"
#include "services/config/settings.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "services/update/hot_update_manager.h"
#include "tests/support/world_test.h"
#include "ui/busy_overlay.h"
#include "ui/screen_arguments.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

// Every card made here has the same id and item_id, so tests tell cards apart by their place in
// the bag (item_1, item_2 and so on). The amount travels in info1 and the game in info2.
bag_item card(int gameId, int amount, int count = 1) {
  return {.id = 7, .item_id = 1, .count = count, .info1 = amount, .info2 = gameId};
}

class ChallengeCard : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  SessionRecord& session() { return context().user.getUserData(); }
  sandbox::Bag& bag() { return sandbox.feature<sandbox::Bag>(); }
  // The reply is replaced before the layer opens, since opening is what makes the client ask for
  // the bag. The replacement stays in force, so a later opening in the same test shows the same
  // items until showBag is called again.
  void showBag(std::vector<bag_item> items) {
    server().replace<req_role_bag>(notify_role_bag{.items = std::move(items)});
    open("LayerBackpack");
  }
  /// The card tips as the game manager opens them over a card game.
  void openOverGame(BackpackTipsArgument leftScore) {
    // No card was used in the tests that call this, so the flag is set by hand. An empty argument
    // brings up the entry note, and one holding a left score brings up the leave note.
    session().isFromGifCardEnterGame = true;
    context().ui.pushTopLayerForGame("LayerBackpackTips", uiac::ac1, std::any(leftScore));
    settle();
  }
};

TEST_F(ChallengeCard, ThePageTellsOfTheInviteHelpAndOpensTheInvitePopUpOnlyForACardGiven) {
  // Values 1 and 2 give the same note but differ in the pop-up, which only 1 opens. That is why
  // both are in the table.
  const std::pair<int, std::string_view> cases[] = {{0, "助力挑战每日1次,当前还有1次机会！"},
                                                    {1, "助力挑战每日1次,当前已完成！"},
                                                    {2, "助力挑战每日1次,当前已完成！"}};
  for (const auto& [invited, note] : cases) {
    SCOPED_TRACE(invited);
    bag().script.invited = invited;
    open("LayerActivityQueen");
    EXPECT_EQ(text("txt_note"), note);
    EXPECT_EQ(isVisible("layer_backpack_get/node_txtinvite"), invited == 1);
    if (invited == 1) tap("layer_backpack_get/btn_close");
    step(1);
    tap("layer_activity_queen/btn_close");
    EXPECT_FALSE(isVisible("layer_activity_queen"));
  }
}

TEST_F(ChallengeCard, ThePageTakesOnlyTheReplyThatItAskedFor) {
  open("LayerActivityQueen");
  // Had the page taken this unasked reply, invited = 1 would have changed the note to the
  // completed one and opened the pop-up. The page's own request was answered before it.
  server().push(notify_queen_come_info{.is_open = 1, .invited = 1});
  settle();
  EXPECT_EQ(text("txt_note"), "助力挑战每日1次,当前还有1次机会！");
  EXPECT_FALSE(isVisible("layer_backpack_get"));
}

TEST_F(ChallengeCard, TheExamplePanelOpensAndCloses) {
  open("LayerActivityQueen");
  tap("btn_example");
  EXPECT_TRUE(isVisible("node_hint"));
  tap("btn_dismisshint");
  EXPECT_FALSE(isVisible("node_hint"));
}

TEST_F(ChallengeCard, TheExampleHidesThePageBehindIt) {
  open("LayerActivityQueen");
  tap("btn_example");
  Renderer& renderer = app().stage.renderer();
  // The two pictures are compared pixel by pixel. Between them nothing but the covered nodes
  // changes and no time is stepped, so any difference comes from something showing through the
  // panel.
  const Bitmap withPage = renderer.screenshot();
  // The same frame again, without what the example covers: the rules and the page's buttons.
  driver().find("txt_note")->parent()->hide();
  for (const char* button : {"btn_example", "btn_backpack", "btn_invite"})
    driver().find(button)->hide();
  const Bitmap withoutPage = renderer.screenshot();
  EXPECT_TRUE(std::ranges::equal(withPage.pixels, withoutPage.pixels)) << "the page shows through";
}

TEST_F(ChallengeCard, TheCardsQuestionDimsTheBagAndKeepsItFromTouch) {
  showBag({card(43, 10'000)});
  tap("item_1");
  const Node* veil = driver().find("layer_backpack_tip/veil");
  ASSERT_NE(veil, nullptr);
  EXPECT_TRUE(veil->isShown());
  const Rect frame = app().stage.viewport().frameBox();
  const Rect dimmed = veil->toWorld().bounds(veil->localBox());
  // The union of two boxes equals the first only if the first contains the second, so this holds
  // just when the veil covers the whole frame, overhang included.
  EXPECT_EQ(dimmed.united(frame), dimmed);
  // The bag's close button lies under the veil. If the touch got through, the bag would close, so
  // both layers must still be open afterwards.
  tap("layer_backpack/btn_close");
  EXPECT_TRUE(isOpen("layer_backpack"));
  EXPECT_TRUE(isOpen("layer_backpack_tip"));
}

TEST_F(ChallengeCard, TheQuestionsFirstLineHoldsTheWholeCard) {
  for (const int amount : {10'000, 20'000}) {
    SCOPED_TRACE(amount);
    showBag({card(43, amount)});
    tap("item_1");
    const std::string lines = dynamic_cast<const Label&>(*driver().find("Text_1")).wrappedText();
    // The wrapped text has a line break wherever the label broke it. If the label were too narrow
    // for the amount, the first line would end early and the comparison would fail.
    EXPECT_EQ(lines.substr(0, lines.find('\n')), fmt::format("是否确定使用当前体验卡{}, ", amount));
    tap("Button_qx");
    tap("layer_backpack/btn_close");
  }
}

TEST_F(ChallengeCard, TheBagShowsItsCardsFourToARowAndNothingOfAnEmptyEntry) {
  // Seven entries go in, but the last two have counts of 0 and -4 and get no cell, so five cells
  // remain: four in the first row and one in the second.
  showBag({card(43, 100, 3), card(44, 100), card(43, 100), card(43, 100), card(44, 100),
           card(43, 100, 0), card(43, 100, -4)});
  // The bag's note and the tip's question are both found as Text_1. No tip is open here, so this
  // is the bag's note, which must be hidden once there are cards.
  EXPECT_FALSE(isVisible("Text_1"));
  EXPECT_EQ(text("item_1/count"), "x3");
  ASSERT_TRUE(isVisible("item_5"));
  EXPECT_FALSE(driver().find("item_6"));
  const auto* first = driver().find("item_1");
  // Item 4 still shares the first row's height. Item 5 starts the next row: a smaller y, as y
  // grows upwards, and the same x as item 1.
  EXPECT_EQ(driver().find("item_4")->position().y, first->position().y);
  EXPECT_LT(driver().find("item_5")->position().y, first->position().y);
  EXPECT_EQ(driver().find("item_5")->position().x, first->position().x);
}

TEST_F(ChallengeCard, AnEmptyBagKeepsItsNote) {
  showBag({});
  EXPECT_TRUE(isVisible("Text_1"));
  EXPECT_FALSE(driver().find("item_1"));
}

TEST_F(ChallengeCard, ACardThatCannotBePlayedHereAsksNothingAndSpendsNothing) {
  // Two cards carry games that cannot be played from here, and two carry a known game with an
  // amount that is not positive. Each still opens the tip, but without the confirm button.
  for (const bag_item& odd : {card(99, 10'000), card(7, 10'000), card(43, -500), card(43, 0)}) {
    SCOPED_TRACE(odd.info2);
    showBag({odd});
    tap("item_1");
    EXPECT_EQ(text("Text_1"), "该挑战卡暂时无法使用，请稍后再试！");
    EXPECT_FALSE(isVisible("Button_qr"));
    tap("Button_qx");
    tap("layer_backpack/btn_close");
  }
  // Checked after the loop, so it covers all four cards at once.
  EXPECT_TRUE(server().received<req_use_item>().empty());
}

TEST_F(ChallengeCard, TheQuestionNamesTheCardsOwnAmountAndGameWithItsPicture) {
  showBag({card(44, 25'000)});
  tap("item_1");
  EXPECT_EQ(text("Text_1"), "是否确定使用当前体验卡25000, \n进入游戏秘境寻宝?");
  EXPECT_TRUE(isVisible("game_icon"));
  // Both amounts are in the session as soon as the question opens, before anything is confirmed.
  // The entry note later reads gifCardAmount and the leave note reads gifCardAmount_show.
  EXPECT_EQ(session().gifCardAmount, 25'000);
  EXPECT_EQ(session().gifCardAmount_show, 25'000);
}

TEST_F(ChallengeCard, AUseRefusedByTheServerLeavesTheQuestionToTryAgain) {
  bag().script.refusesUse = true;
  // Without this flag the confirm button may stop at the game's download and send no use at all,
  // as the download test below shows.
  context().settings.flags.SKIP_HOT_UPDATE = true;
  showBag({card(43, 10'000)});
  tap("item_1");
  tap("Button_qr");
  EXPECT_EQ(toast(), "使用挑战卡失败，请稍后再试！");
  EXPECT_TRUE(driver().isEnabled("Button_qr"));
  EXPECT_FALSE(session().isFromGifCardEnterGame);
}

TEST_F(ChallengeCard, ACardThatTheServerTakesLeadsToItsGameWhateverIsPressedMeanwhile) {
  context().settings.flags.SKIP_HOT_UPDATE = true;
  server().replaceWithSilence<req_use_item>();  // Its reply comes late.
  showBag({card(43, 10'000)});
  tap("item_1");
  tap("Button_qr");
  // While the use is unanswered, neither cancelling nor closing the bag may take the question
  // away, or the late reply would have nothing to lead on from.
  for (const auto* cancel : {"Button_qx", "layer_backpack/btn_close"}) tap(cancel);
  ASSERT_TRUE(isVisible("layer_backpack_tip"));

  // The usual answer to the use was replaced with silence, so the test itself tells the sandbox's
  // rooms about the card. This comes before the reply, which sends the client straight on to the
  // room.
  sandbox.feature<sandbox::Rooms>().playOnCard(account(), 43, 10'000);
  server().push(notify_use_item{.result = 1, .item = card(43, 10'000)});
  until([this] { return context().games.isInRoom(); }, 3, "the card's game");
  EXPECT_TRUE(session().isFromGifCardEnterGame);
}

TEST_F(ChallengeCard, AUseOrARoomLostWithTheLineLeavesTheCardToUse) {
  context().settings.flags.SKIP_HOT_UPDATE = true;
  // In the first round the line is cut before the use goes out. In the second the use is taken and
  // the room request stays unanswered. The order matters, because the silence set for the second
  // round is not lifted again.
  for (const bool roomLost : {false, true}) {
    SCOPED_TRACE(roomLost);
    if (roomLost) server().replaceWithSilence<req_enter_room>();
    open("LayerBackpack");
    tap("item_1");
    if (!roomLost) context().net.close();  // The use never goes out.
    tap("Button_qr");
    if (roomLost) {
      // The flag is already set while the room is being entered, so losing the line must clear it
      // again.
      EXPECT_TRUE(session().isFromGifCardEnterGame);
      server().dropConnections();
    }
    until([this] { return driver().isEnabled("Button_qr"); }, 30, "the line");
    EXPECT_FALSE(session().isFromGifCardEnterGame);
    tap("Button_qx");
    EXPECT_FALSE(isVisible("layer_backpack_tip"));
    tap("layer_backpack/btn_close");
  }
}

TEST_F(ChallengeCard, AUseTakenWhoseReplyWasLostWithTheLineStillLeadsToItsGame) {
  context().settings.flags.SKIP_HOT_UPDATE = true;
  open("LayerBackpack");
  tap("item_1");
  server().faults.muted = true;  // The card is spent; its reply is lost.
  tap("Button_qr");
  // Replies are let through again before the connections drop, so that the client can hear the
  // server on its new line.
  server().faults.muted = false;
  server().dropConnections();
  until([this] { return context().games.isInRoom(); }, 30, "the card's game");
  EXPECT_TRUE(session().isFromGifCardEnterGame);
  // One request in all: the client finds its way to the game after reconnecting without spending a
  // second card.
  EXPECT_EQ(server().received<req_use_item>().size(), 1u);
}

TEST(ChallengeCardDownload, AGameStillToDownloadSpendsNoCardUntilItIsThere) {
  // The fixture would enter the hall at once. This test needs its own World, because the game's
  // files must be published before that.
  World world;
  world.sandbox.feature<sandbox::Mirror>().publish("res/game/queen/", "9",
                                                   {{"layout/extra.txt", "x"}});
  world.toHall();
  world.server().replace<req_role_bag>(notify_role_bag{.items = {card(43, 10'000)}});
  world.open("LayerBackpack");
  world.tap("item_1");
  world.tap("Button_qr");
  EXPECT_EQ(world.toast(), "当前游戏正在下载，请稍后再试！");
  EXPECT_TRUE(world.server().received<req_use_item>().empty());

  // Asks for the updater of the same game that the tap began to download, so the test can wait for
  // its end. Only then does a second confirmation send the use.
  HotUpdateClient& updater = world.context().updates.getUpdate(
      UpdateRequest::game(world.context().settings.HOT_UPDATE_URL, "queen"));
  world.until([&updater] { return updater.isUpdated(); }, 60, "the download");
  world.tap("Button_qr");
  EXPECT_EQ(world.server().received<req_use_item>().size(), 1u);
  EXPECT_THAT(world.faults(), testing::IsEmpty());
}

/// A portrait game of the hall's list, which this client holds only here.
class MahjongStandIn final : public GameNode {
 public:
  using GameNode::GameNode;
};

TEST_F(ChallengeCard, APortraitGameIsEnteredOnlyOnceThePlayerHasHadTimeToTurnThePhone) {
  context().games.add<MahjongStandIn>("mjhl");
  context().settings.flags.SKIP_HOT_UPDATE = true;
  bag().giveCard(account(), ArcGameType::mjhl, 10'000);
  open("LayerBackpack");
  // The card just given comes third, after the two that the sandbox's bag already holds.
  tap("item_3");
  ASSERT_EQ(text("Text_1"), "是否确定使用当前体验卡10000, \n进入游戏麻将高手?");
  tap("Button_qr");
  const BusyOverlay& turnPhone = context().busy.PortraitLoadingUIMgr;
  EXPECT_TRUE(turnPhone.findId(std::string("mjhl")));
  // After one second the client is still asking the player to turn the phone and has sent no room
  // request. After a further 0.8 seconds exactly one has gone out and the overlay is gone.
  step(1);
  EXPECT_TRUE(server().received<req_enter_room>().empty());
  step(0.8);
  ASSERT_EQ(server().received<req_enter_room>().size(), 1u);
  EXPECT_FALSE(turnPhone.isShown());
  until([this] { return context().games.isInRoom(); }, 3, "the game");
  EXPECT_TRUE(session().isFromGifCardEnterGame);
}

TEST_F(ChallengeCard, TheEntryNoteStatesThreeTimesTheCard) {
  session().gifCardAmount = 10'000;
  openOverGame({});
  // The goal is three times the card's amount: 3 x 10000 = 30000.
  EXPECT_EQ(text("Text_1"),
            "您正在进行挑战卡挑战环节，您需要累计赢取30000金币，这些金币将属于您！");
  EXPECT_TRUE(isVisible("Button_1"));
  EXPECT_FALSE(isVisible("Button_qr"));
  tap("Button_1");
  EXPECT_FALSE(isVisible("layer_backpack_tip"));
}

TEST_F(ChallengeCard, TheLeaveNoteAsksWhileWinsAreMissingAndOtherwiseTellsTheReward) {
  session().gifCardAmount_show = 41'500;
  // A left score of 1 still asks, with two buttons. Zero and -20 both count as reached, with one
  // button and the plain card amount of 41500 as the reward, not three times it.
  const std::tuple<int, bool, std::string_view> cases[] = {
      {1, false, "您累计赢取还差1金币就可获得奖励，\n确定退出吗？"},
      {0, true, "恭喜您已达成目标，奖励41500金币！"},
      {-20, true, "恭喜您已达成目标，奖励41500金币！"}};
  for (const auto& [left, single, note] : cases) {
    SCOPED_TRACE(left);
    openOverGame(notify_game_card_leftscore{left});
    EXPECT_EQ(text("Text_1"), note);
    EXPECT_EQ(isVisible("Button_1"), single);
    EXPECT_EQ(isVisible("Button_qx"), !single);
    context().ui.closeLayerByName("layer_backpack_tip", uiac::none);
  }
}

TEST_F(ChallengeCard, TheNewCardPopUpClearsTheFlagAndClosesHalfASecondAfterItsEffect) {
  session().isGetNewCard = true;
  context().ui.pushLayer("LayerBackpackGet", uiac::ac1, 1);
  settle();
  EXPECT_FALSE(session().isGetNewCard);
  EXPECT_TRUE(isVisible("node_txtlogin"));
  EXPECT_FALSE(isVisible("node_txtinvite"));
  driver().tap("btn_close");
  // The tap goes straight to the driver and the test counts the time itself: the layer is still
  // there 0.3 seconds after the tap and gone by 0.8.
  step(0.3);
  EXPECT_TRUE(isVisible("layer_backpack_get"));
  step(0.5);
  EXPECT_FALSE(isVisible("layer_backpack_get"));
}

}  // namespace
}  // namespace pemo
