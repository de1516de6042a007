// From the hall into a room and back, by every road.

#include "games/framework/game_node.h"
#include "games/game_mgr.h"
#include "protocol/records/bag.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "tests/support/seat_game.h"
#include "tests/support/world_test.h"
#include "ui/game_notice_mgr.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The first two rooms build the game registered as "queen", the third the one registered as
// "zorav".
constexpr int kSceneRoom = 531;
constexpr int kSceneTrial = 530;
constexpr int kPortraitTrial = 540;

/// A standalone-scene game that keeps a timer, a coroutine and a handler busy.
class BusyScene final : public GameNode {
 public:
  // The timer, the coroutine and the handler are not ended here, so whatever outlives the game
  // shows up in the footprint that expectCleanHall compares.
  explicit BusyScene(Context& context) : GameNode(context) {
    add().startTimer("tick", 0.1f, [] {});
    startCoroutine([]() -> Task { co_await WaitForResume(); });
    context.messages.regEvent<notify_money_update>(this, "money", [] {});
  }

  // Keeps just these two events, so a test can state exactly what was heard, and in which order.
  void post(GameEvent event) override {
    if (event.as<game_event::onReconnectSuccess>()) heard.push_back("reconnect");
    if (event.as<game_event::unRegisterSchedulerJP>()) heard.push_back("leaving");
  }
  void clearAllCo() override { heard.push_back("clearAllCo"); }

  std::vector<std::string> heard;
};

// Fails with its timer already running, so a half-built game has something to leave behind.
struct BrokenScene final : GameNode {
  explicit BrokenScene(Context& context) : GameNode(context) {
    add().startTimer("tick", 0.1f, [] {});
    fail("broken");
  }
};

struct BrokenTable final : seat_game::GameMain {
  using GameMain::GameMain;
  // Fails later than BrokenScene does: the table has been constructed and its base has finished
  // its own onCreate.
  void onCreate() override {
    GameMain::onCreate();
    fail("broken");
  }
};

class RoomJourney : public WorldTest {
 protected:
  /// What is alive apart from the hall's own screens: nodes, jobs, and handlers on the two buses.
  using Footprint = std::array<std::size_t, 4>;

  // Visits a room once before measuring the state at rest, since a footprint taken earlier would
  // lack the handlers that stay, and later ones could not equal it. The requests of that visit are
  // then forgotten, so sent() starts from zero in each test.
  RoomJourney() : WorldTest({.frame = {1024, 768}}) {
    toHall();
    hallDesign_ = context().stage.viewport().design();
    games().add<BusyScene>("queen");
    games().add<seat_game::GameMain>("zjh");

    // The manager keeps its reply handlers from their first use on.
    enterRoom(*this, kSceneTrial);
    leave();
    server().forgetReceived();
    atRest_ = footprint();
  }

  GameMgr& games() { return context().games; }
  SessionRecord& session() { return context().user.getUserData(); }
  // The cast to a reference throws when the current game is of another type, so a test cannot go
  // on with the wrong game.
  BusyScene& scene() { return dynamic_cast<BusyScene&>(games().getCurGame()); }
  template <class Request>
  std::size_t sent() {
    return server().received<Request>().size();
  }

  // Asks to leave and lets things settle. The player may still be in the room afterwards, for
  // example while a confirmation is on screen.
  void leave() {
    games().reqLeaveRoom();
    settle();
  }

  void dropAndReconnect() {
    // Counted before the drop, because earlier entries may have sent the same request; the wait is
    // for one more.
    const std::size_t before = sent<req_enter_room_with_room_id>();
    server().dropConnections();
    until([&] { return sent<req_enter_room_with_room_id>() > before; }, 30, "the re-entry");
    settle();
  }

  // Checks the client, the server's room list, the picture and the music. The footprint comes
  // last, because taking it closes scenes and lets two seconds pass, which would disturb the other
  // checks.
  void expectCleanHall() {
    EXPECT_FALSE(games().isInRoom());
    EXPECT_FALSE(games().isPortraitGame());
    EXPECT_FALSE(games().getServerRoomID());
    EXPECT_EQ(rooms(*this).roomOf(account()), nullptr);
    EXPECT_EQ(context().ui.getCurScene().name(), SceneHall);
    EXPECT_EQ(context().stage.viewport().design(), hallDesign_);
    EXPECT_THAT(driver().audio().record().music, HasSubstr("bg_hall"));
    EXPECT_EQ(footprint(), atRest_);
  }

 private:
  // Closes the hall's pop-ups and notices first, so that only what a game left behind can make two
  // footprints differ.
  Footprint footprint() {
    step(2);  // Toasts fade.
    context().ui.closeAllScenes();
    context().globalUi.closeAllScenes();
    context().notice.close();
    driver().frame();
    return {static_cast<std::size_t>(context().stage.nodeCount()),
            context().stage.scheduler().jobCount(), context().messages.registrationCount(),
            context().events.registrationCount()};
  }

  DesignResolution hallDesign_;
  Footprint atRest_{};
};

TEST_F(RoomJourney, EntersAndLeavesBothKindsOfGame) {
  for (const int room : {kSceneRoom, seat_game::kRoom}) {
    SCOPED_TRACE(room);
    games().setTtdbState(true);  // As after a visit to the share lottery.
    enterRoom(*this, room);
    EXPECT_EQ(games().getRoomType(), room);
    EXPECT_EQ(context().stage.visibleSize(), (Size{1334, 750}));
    EXPECT_EQ(context().stage.viewport().design().policy, ResolutionPolicy::showAll);
    leave();
    expectCleanHall();
  }
}

TEST_F(RoomJourney, AsksBeforeLeavingWhenTheSessionWantsIt) {
  enterRoom(*this, kSceneRoom);
  session().isNeedAlert = true;
  leave();
  tap("Button_cancle");
  EXPECT_EQ(sent<req_leave_room>(), 0u);
  // The game hears of the leaving although the player then cancels and no request goes out. Its
  // coroutines are not cleared at this point.
  EXPECT_THAT(scene().heard, ElementsAre("leaving"));

  server().replace<req_leave_room>(
      notify_leave_room_result{.result = common_result::common_failed});
  // The session still wants the question after the cancel, so this second try brings it up again.
  leave();
  tap("Button_sure");
  EXPECT_FALSE(games().isInRoom()) << "whatever the reply's result";
}

TEST_F(RoomJourney, AChallengeCardAsksForTheScoreBeforeLeaving) {
  enterRoom(*this, kSceneRoom);
  session().isFromGifCardEnterGame = true;
  leave();
  ASSERT_EQ(sent<req_game_card_leftscore>(), 1u);
  EXPECT_EQ(static_cast<int>(server().received<req_game_card_leftscore>()[0].game_type), 43);
  // The leave request is held back while the score has been asked for.
  EXPECT_EQ(sent<req_leave_room>(), 0u);
}

TEST_F(RoomJourney, TheShareLotterysLeaveReplyClosesNoGame) {
  enterRoom(*this, kSceneRoom);
  // Raised after the entry, so the leave reply counts as the lottery's. In
  // EntersAndLeavesBothKindsOfGame it is raised before the entry, and leaving still works.
  games().setTtdbState(true);
  leave();
  EXPECT_TRUE(games().isInRoom());
}

TEST_F(RoomJourney, RunsOutAnExperienceRoom) {
  rooms(*this).script.trialSeconds = 100;
  enterRoom(*this, kSceneTrial);
  EXPECT_EQ(sent<req_get_exp_room_time>(), 1u);
  step(2);
  EXPECT_EQ(sent<req_get_exp_room_time>(), 2u);
  // The trial of 100 seconds runs out during this wait, but the client learns of it only at its
  // next check. Checks go out on entry and within the next 2 seconds, then none up to about 180,
  // and the end is noticed by about 182.
  step(178);
  EXPECT_EQ(sent<req_get_exp_room_time>(), 2u);
  step(2.2);
  EXPECT_EQ(toast(), "体验房的试玩超出时限！");
  expectCleanHall();

  // The used-up trial also bars a new entry, so this only asks for the room and does not expect to
  // get in.
  askForRoom(*this, kSceneTrial);
  EXPECT_FALSE(games().isInRoom());
  EXPECT_EQ(toast(), "体验房的试玩超出时限！");
}

TEST_F(RoomJourney, APortraitGameStaysUprightUntilItsTrialHasBeenLeft) {
  games().add<BusyScene>("zorav");
  enterRoom(*this, kPortraitTrial);
  session().isNeedAlert = true;
  // Set after the entry, so the player gets in and the check in the next 2.5 seconds finds the
  // trial over.
  rooms(*this).script.trialSeconds = 0;
  step(2.5);
  // The question about leaving is still open here, and the screen must not turn before it is
  // answered.
  EXPECT_TRUE(app().isPortrait());
  tap("Button_sure");
  expectCleanHall();
}

TEST_F(RoomJourney, ALateTimeCheckStartsNoGameAfterLeaving) {
  enterRoom(*this, kSceneTrial);
  leave();
  // Plays an answer that was still on its way when the player left. It must neither build a game
  // nor leave a handler behind.
  server().push(notify_get_exp_room_time{.times = 60, .is_end = 0});
  settle();
  expectCleanHall();
}

TEST_F(RoomJourney, ASecondGameChangesNothing) {
  enterRoom(*this, kSceneRoom);
  // The address is kept, since a rebuilt game of the same type would pass a check by type.
  const Game* first = &games().getCurGame();
  games().enterGame(seat_game::kRoom, InnerGameType::pk, PkGameType::zjh, 1);
  games().startEnterGame(seat_game::kRoom);
  EXPECT_EQ(&games().getCurGame(), first);
  EXPECT_TRUE(games().isInGameArc());
  leave();
  expectCleanHall();
}

TEST_F(RoomJourney, ReentersAfterADrop) {
  enterRoom(*this, kSceneRoom);
  dropAndReconnect();
  // No "clearAllCo" is heard: a standalone scene keeps its coroutines over a reconnect, unlike the
  // card table below.
  EXPECT_THAT(scene().heard, ElementsAre("reconnect"));
  leave();

  seat_game::GameMain& table = seat_game::enter(*this);
  const Coroutine round = table.coroutine([]() -> Task { co_await WaitForResume(); });
  dropAndReconnect();
  EXPECT_FALSE(round.isAlive()) << "a card game starts its round afresh";
  leave();
  expectCleanHall();
}

TEST_F(RoomJourney, ARefusedReentryLeadsToTheHall) {
  enterRoom(*this, seat_game::kRoom);
  rooms(*this).script.refusesReentry = true;
  dropAndReconnect();
  expectCleanHall();
}

TEST_F(RoomJourney, AnIdlePlayerIsPutOut) {
  rooms(*this).script.idleSeconds = 3;
  enterRoom(*this, seat_game::kRoom);
  untilVisible("layer_message_tips");
  // Sent while the tip is still open, so the game must have stopped listening before the player
  // confirms, not just afterwards.
  seat_game::announce(*this, 2, 2);
  EXPECT_FALSE(isVisible("COMHead_2")) << "the game no longer hears the server";
  EXPECT_EQ(confirmTip(), "您长时间未操作，已离开房间");
  expectCleanHall();

  enterRoom(*this, kSceneRoom);
  confirmTip();
  expectCleanHall();
}

TEST_F(RoomJourney, AGameThatCannotBeBuiltLeadsBackToTheHall) {
  constexpr int kRoomWithoutCode = 121;
  games().add<BrokenScene>("queen");
  games().add<BrokenTable>("zjh");
  // The three rooms fail at different stages: in the constructor, in onCreate, and before that for
  // want of any code.
  for (const int room : {kSceneRoom, seat_game::kRoom, kRoomWithoutCode}) {
    SCOPED_TRACE(room);
    askForRoom(*this, room);
    EXPECT_EQ(toast(), "游戏加载失败，请稍后重试");
    // Exactly one fault is expected in each pass, so the faults of one room must not carry over to
    // the next.
    EXPECT_THAT(takeFaults(),
                ElementsAre(HasSubstr(room == kRoomWithoutCode ? "no code" : "broken")));
    expectCleanHall();
  }
}

TEST_F(RoomJourney, ALogoutEndsTheGame) {
  enterRoom(*this, seat_game::kRoom);
  context().app.logoutToLoginScene();
  settle();
  EXPECT_FALSE(games().isInRoom());
  EXPECT_FALSE(isVisible("Button_More"));
}

TEST_F(RoomJourney, TheSandboxKeepsPlayMoneyApartAndChecksTheEntryFee) {
  const auto carried = account().role.money;
  enterRoom(*this, kSceneTrial);
  ASSERT_TRUE(rooms(*this).addMoney(account(), -500));
  EXPECT_EQ(rooms(*this).balance(account()), sandbox::Rooms::kPlayMoney - 500);
  // Gives the client the play money, so that leaving has something to undo and must bring the
  // carried amount back.
  context().user.setMoney(sandbox::Rooms::kPlayMoney);
  leave();
  EXPECT_EQ(context().user.getMoney(), carried);

  // This does not cover the entry fee, and the sandbox answers that with an exception instead of a
  // reply.
  account().role.money = 1999;
  EXPECT_THROW(askForRoom(*this, kSceneRoom), Error);
}

}  // namespace
}  // namespace pemo
