/*
 * Tests what games and their components get from their base: the order of events, the end of a
 * component's work when it goes, network messages split into a data step and a view step, and the
 * helpers for clips, sounds, money texts and coroutines. The small classes below append a word to
 * a shared list whenever they are called, and the tests compare the whole list, so a missing,
 * extra or misplaced call fails. Components only borrow that list, so those given a test's local
 * list are removed, or their game closed, before the test ends.
 */
#include "engine/widgets/label.h"
#include "games/framework/audio_base.h"
#include "games/framework/game_coroutine.h"
#include "games/game_mgr.h"
#include "protocol/records/bag.h"
#include "tests/games/table_fixture.h"

namespace pemo {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using Calls = std::vector<std::string>;

// The event carries the list by reference, so a handler can write to it through a const event,
// even in a class such as Parent that keeps no list.
struct onPing {
  Calls& calls;
};

struct Parent : GameCOM {
  explicit Parent(GameBase& game) : GameCOM(game) {
    // Registered during construction and thus before Child's own handler, which is added in
    // onCreate; the base class therefore hears an event first.
    on<onPing>([](const onPing& ping) { ping.calls.push_back("parent"); });
  }
};

struct Child final : Parent {
  Child(GameBase& game, Calls& calls) : Parent(game), calls(calls) {}
  void onCreate() override {
    createRoot();
    on(&Child::ping);
  }
  void onClear() override { calls.push_back("cleared"); }
  void ping(const onPing&) { calls.push_back("child"); }
  // The data step. Its return value is handed to the view step as the result: a score of 2 arrives
  // there as 20.
  int takeScore(const notify_game_card_leftscore& message) {
    calls.push_back(fmt::format("data {}", message.leftscore));
    return message.leftscore * 10;
  }

  Calls& calls;
};

struct ScoreGame final : seat_game::GameMain {
  using GameMain::GameMain;
  // Child, second in this list, ends up at 102, while UIGameTop stands at 10000 although it is
  // listed first.
  std::vector<std::string> initZOrder() const override { return {"UIGameTop", "Child"}; }
  void onCreate() override {
    GameMain::onCreate();
    createCOM<Child>(calls);
    // Pairs the two steps for one message type, which is deduced from their parameters.
    regNetEvent(&Child::takeScore, &ScoreGame::showScore);
  }
  Task showScore(const notify_game_card_leftscore& message, int result) {
    // The wait lets the data step of a following message run before this one's view step is
    // recorded.
    co_await WaitForSeconds(1);
    calls.push_back(fmt::format("view {} {}", message.leftscore, result));
  }

  Calls calls;
};

using GameBaseTest = TableTest;

TEST_F(GameBaseTest, EventsGoToTheMainObjectThenTheDataThenBaseAndClass) {
  Calls calls;
  auto& child = game.createCOM<Child>(calls);
  data.on<onPing>([&] { calls.push_back("data"); });
  // Registered after the data's handler yet called before it, so the order comes from the kind of
  // receiver and not from the registration.
  game.on<onPing>([&] { calls.push_back("main"); });
  game.post(onPing{calls});
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("main", "data", "parent", "child"));

  // Silences the component's inherited handler along with its own, but not its cleanup.
  child.isReceGameEvent = false;
  game.post(onPing{calls});
  child.remove();
  EXPECT_THAT(calls, ElementsAre("main", "data", "cleared"));
}

TEST_F(GameBaseTest, AReplacedComponentTakesItsWorkWithIt) {
  Calls calls;
  auto& first = game.createCOM<Child>(calls);
  // The timer, the endless coroutine and the message handler all belong to the first component,
  // and each would outlast it or leave a trace in the list if it were not ended with it.
  first.onceTimer("late", 0.1f, [&] { calls.push_back("timer"); });
  const Coroutine work = first.coroutine([]() -> Task { co_await WaitForResume(); });
  context().messages.regEvent<notify_money_update>(&first, "money",
                                                   [&] { calls.push_back("message"); });

  auto& second = game.createCOM<Child>(calls);
  // The component has been replaced already, so this call must neither clear it a second time nor
  // touch its successor.
  first.remove();
  push(notify_money_update{.money = 5});
  settle();
  EXPECT_FALSE(work.isAlive());
  EXPECT_THAT(calls, ElementsAre("cleared"));
  EXPECT_EQ(&game.COM<Parent>(), &second);
  second.remove();
  EXPECT_THROW(game.COM<Child>(), Error);
}

TEST_F(GameBaseTest, AGameMayBeClosedFromInsideItsOwnEvent) {
  Calls calls;
  game.createCOM<Child>(calls);
  // Closes the game in the middle of the dispatch. The data is served before the components, so
  // neither "parent" nor "child" may follow.
  data.on<onPing>([this] { context().games.closeGame(); });
  game.post(onPing{calls});
  settle();
  EXPECT_THAT(calls, ElementsAre("cleared"));
}

TEST_F(GameBaseTest, DataStepsRunAtOnceAndViewStepsMayWait) {
  context().games.closeGame();
  context().games.add<ScoreGame>("zjh");
  enterRoom(*this, seat_game::kRoom);
  auto& scores = dynamic_cast<ScoreGame&>(context().games.getCurGame());
  EXPECT_EQ(scores.COM<Child>().getRoot().zOrder(), 102);
  EXPECT_EQ(scores.getZOrder("UIGameTop"), 10000);

  push(notify_game_card_leftscore{.leftscore = 1});
  push(notify_game_card_leftscore{.leftscore = 2});
  step(1.1);
  EXPECT_THAT(std::exchange(scores.calls, {}),
              ElementsAre("data 1", "data 2", "view 1 10", "view 2 20"));

  push(notify_game_card_leftscore{.leftscore = 3});
  // Arrives before the view step's second is over: "data 3" is already recorded, and "view 3 30"
  // must never come.
  push(notify_change_room_result{.result = common_result::common_success, .room_id = "next"});
  step(1.1);
  EXPECT_THAT(scores.calls, ElementsAre("data 3")) << "a change of table ends the coroutines";
  EXPECT_EQ(context().games.getServerRoomID(), "next");
}

TEST_F(GameBaseTest, PlaysTimelinesAndClipsOfThePackage) {
  int ends = 0;
  seats.playFrameAni("open", Loop::no, [&] { ++ends; });
  std::vector<ClipEvent::Kind> movements;
  // The call returns a node, which is put into the game's tree to be played there.
  game.addChild(seats.playJsonAni("spark", "flash", Loop::no, [&](const ClipEvent& event) {
    movements.push_back(event.kind);
  }));
  step(1);
  EXPECT_EQ(ends, 1);
  using enum ClipEvent::Kind;
  EXPECT_THAT(movements, testing::UnorderedElementsAre(start, complete, end));
  EXPECT_THROW(data.getAni(), Error);
  EXPECT_THROW(data.loadLayout("LayerNowhere"), Error);
}

TEST_F(GameBaseTest, PlaysThePackagesSounds) {
  const auto& audio = game.COM<AudioBase>();
  const SilentAudio::Record& heard = driver().audio().record();
  EXPECT_EQ(heard.music, "res/game/zjh/audio/bg.mp3");

  driver().audio().forgetEffects();
  audio.playSound("win");
  audio.playSound("win", true);
  // The variant is not fixed when 2 is given, so either numbered file is accepted.
  audio.playSound("win", false, 2);
  EXPECT_THAT(heard.effects, ElementsAre("res/game/zjh/audio/win.mp3", EndsWith("/m_win.mp3"),
                                         AnyOf(EndsWith("/f_win1.mp3"), EndsWith("/f_win2.mp3"))));
  const AudioBase::Stop stop = audio.playLoop("win");
  EXPECT_EQ(heard.loopingEffects.size(), 1u);
  stop();
  EXPECT_THAT(heard.loopingEffects, IsEmpty());

  // A missing effect is an error, whereas missing music leaves the current track playing.
  EXPECT_THROW(audio.playSound("absent"), Error);
  audio.playMusic("absent");
  EXPECT_EQ(heard.music, "res/game/zjh/audio/bg.mp3");
  // These three have no expectation of their own; they pass if they do not throw.
  audio.playChipBet();
  audio.playTurnover();
  audio.playFlyGold();
}

TEST_F(GameBaseTest, CountsAMoneyTextUpButNeverDown) {
  auto& coins = game.getRoot().add<Label>();
  playScoreAddAni(coins, 1000);
  step(0.22);
  EXPECT_EQ(coins.text(), "500");
  step(0.8);
  EXPECT_EQ(coins.text(), "1000");
  EXPECT_EQ(coins.scale(), (Vec2{1, 1}));

  int ends = 0;
  playScoreAddAni(coins, 1000, false, [&] { ++ends; });
  // A lower amount appears at once instead of being counted down to, and the remembered amount
  // stays at 1000.
  playScoreAddAni(coins, 400, false, [&] { ++ends; });
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(coins.text(), "400");
  EXPECT_EQ(rememberedAmount(coins), 1000);

  playScoreAddAni(coins, 9000, true);
  step(0.1);
  // Breaks off the count towards 9000; a second later the text must still be 7, so nothing of the
  // count goes on writing.
  flushHaveCoin(coins, 7);
  step(1);
  EXPECT_EQ(coins.text(), "7");
}

TEST_F(GameBaseTest, ResumingAGameCoroutineCutsItsSleepShortOnce) {
  int wakes = 0;
  GameCoroutine loop(context().stage, [&wakes](GameCoroutine& co) -> Task {
    co_await co.sleep();
    co_await co.sleep(0.2f);
    // Counts once on arrival and once after each pause. The stop flag is read only between pauses,
    // which is why the test must resume the loop after setting it.
    for (++wakes; !co.isStop(); ++wakes) co_await co.pause();
  });
  loop.resume();
  loop.resume();
  step(1);
  // Neither of the two early resumes was saved up to end the first pause, or this would be 2.
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(loop.getStatus(), GameCoroutine::Status::suspended);
  loop.setStop(true);
  loop.resume();
  EXPECT_EQ(loop.getStatus(), GameCoroutine::Status::dead);
}

}  // namespace
}  // namespace pemo
