/*
 * Steps a stage through frames and checks what its nodes, actions, timers and coroutines have done
 * by then. The tests start work on a node, advance time with frames(), run() or one long update(),
 * and compare what the callbacks left in local variables. Where an error is provoked, the log is
 * cleared at the end, because the fixture's TearDown fails on errors still in it.
 */
#include "engine/node.h"

#include "base/error.h"
#include "tests/engine/stage_fixture.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using NodeTest = StageTest;
using ActionTest = StageTest;
using TimerTest = StageTest;
using CoroutineTest = StageTest;

TEST_F(NodeTest, EqualZKeepsTheOrderAdded) {
  Node& a = scene().addChild(scene().make(), 5);
  Node& b = scene().add();
  Node& c = scene().addChild(scene().make(), 5);
  EXPECT_THAT(scene().children(), ElementsAre(&b, &a, &c));
  // A changed z-order counts as a new arrival, so b now comes after both of its equals.
  b.setZOrder(5);
  EXPECT_THAT(scene().children(), ElementsAre(&a, &c, &b));
}

TEST_F(NodeTest, RemovalEndsHandlesAtOnceAndFreesAtTheEndOfTheFrame) {
  Node& parent = scene().add();
  const Weak<Node> child = parent.add();
  child->startTimer("t", 0, [] { FAIL(); });
  child->after(0, [] { FAIL(); });
  // Removes the parent a second time from its own cleanup, which must do no harm.
  parent.setCleanupCallback([&] { parent.removeFromParent(); });
  parent.removeFromParent();
  EXPECT_FALSE(child);
  // Scene, parent and child still count until the frame ends, though the handle is already empty.
  EXPECT_EQ(stage.nodeCount(), 3);
  frames(1);
  EXPECT_EQ(stage.nodeCount(), 1);
  EXPECT_EQ(stage.scheduler().jobCount(), 0u);
}

TEST_F(NodeTest, ConvertsPointsUnderAQuarterTurnCounterClockwise) {
  Node& node = scene().add().setSize({100, 40}).setAnchor(kCentre).setPosition({500, 300});
  node.setRotation(-90).setScale(2);
  // The point is 50 right of the centre; doubled and turned it lies 100 above it, at 300 + 100.
  const Vec2 rightEdge = node.toWorld({100, 20});
  EXPECT_NEAR(rightEdge.x, 500, 0.01);
  EXPECT_NEAR(rightEdge.y, 400, 0.01);
  // (30, 90) from the centre is 45 along the length and 15 across, within 50 and 20. The next
  // point is 25 across, so outside.
  EXPECT_TRUE(node.contains({530, 390}));
  EXPECT_FALSE(node.contains({550, 300}));
  EXPECT_FALSE(node.setScale(0).contains({500, 300}));
}

TEST_F(NodeTest, FollowsTheVisibleAreaByTheResolutionPolicy) {
  Node& corner = scene().add().fillScreen().add().setPosition({1334, 750});
  corner.setFollow({.position = {1, 1}});
  stage.setFramePixels({2340, 1080});
  // The height of 750 stays: 1080 / 750 = 1.44 and 2340 / 1.44 = 1625. The narrower screen below
  // keeps the width: 1334 * 768 / 1024 = 1000.5.
  EXPECT_NEAR(corner.position().x, 1625, 0.01);
  stage.setFramePixels({1024, 768});
  EXPECT_NEAR(corner.position().x, 1334, 0.01);
  EXPECT_NEAR(corner.position().y, 1000.5, 0.01);
  stage.setDesignResolution({.policy = ResolutionPolicy::showAll});
  EXPECT_NEAR(stage.viewport().toPixels()({0, 750}).y, 96.1, 0.1);
}

TEST_F(ActionTest, LeftOverTimeCarriesIntoTheNextStep) {
  Node& node = scene().add();
  node.runAction(act::sequence({act::spawn({act::delay(0.1f), act::fadeOut(0.25f)}),
                                act::repeat(act::moveBy(0.5f, {50, 0}), 2)}));
  // The spawn takes 0.25, its longest part. The other 0.75 pays for one move and half of the next:
  // 50 + 25.
  stage.update(1);
  EXPECT_EQ(node.opacity(), 0);
  EXPECT_FLOAT_EQ(node.position().x, 75);
  stage.update(1);
  EXPECT_EQ(node.position().x, 100);
  EXPECT_FALSE(node.hasActions());
}

TEST_F(ActionTest, FireInStartOrderAndNeverInsideTheCall) {
  Node& first = scene().add();
  Node& second = scene().add();
  std::string order;
  second.after(0, [&] {
    order += 'a';
    // Started while a frame's actions run, so even a delay of 0 waits for the next frame.
    first.after(0, [&] { order += 'c'; });
  });
  first.after(0, [&] { order += 'b'; });
  EXPECT_EQ(order, "");
  frames(1);
  EXPECT_EQ(order, "ab");
  frames(1);
  EXPECT_EQ(order, "abc");
}

TEST_F(ActionTest, StoppingFromInsideDropsWhatIsPending) {
  Node& node = scene().add();
  const Action never = act::call([] { FAIL(); });
  node.runAction(
      act::sequence({act::spawn({act::call([&] { node.stopAllActions(); }), never}), never}));
  node.runAction(never);
  frames(2);
}

TEST_F(ActionTest, WaitForAParentAndSurviveAFailingCallback) {
  auto node = scene().make();
  int passes = 0;
  // Frames without a parent make no pass. The first pass throws and is logged, yet the repetition
  // goes on.
  node->runAction(act::repeatForever(act::call([&] { require(++passes != 1, "first pass"); })));
  frames(3);
  scene().addChild(std::move(node));
  frames(3);
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(log.errorCount(), 1u);
  log.clearFaults();
}

TEST_F(TimerTest, CatchesUpWithinAFrameAndEndsOnRequest) {
  int ticks = 0;
  int ends = 0;
  scene().startTimer("t", 1, [] { FAIL(); }, [] { FAIL(); });
  // The same name replaces the timer above without calling either of its callbacks. With 100 ticks
  // in 60 frames, some frames must tick more than once.
  scene().startTimer(
      "t", 0.01f, [&] { return ++ticks == 150 ? Tick::stop : Tick::again; }, [&] { ++ends; });
  run(1);
  EXPECT_EQ(ticks, 100);
  run(2);
  EXPECT_EQ(ticks, 150);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, AOneShotMayStartItselfAgain) {
  int calls = 0;
  std::function<void()> again = [&] {
    if (++calls < 3) scene().onceTimer("t", 0.5f, again);
  };
  again();
  run(2);
  EXPECT_EQ(calls, 3);
}

Task inner(std::string& trace) {
  co_await WaitForSeconds(0);
  trace += 'b';
  fail("inner failure");
}

TEST_F(CoroutineTest, NestsAndPassesAFailureOutwards) {
  std::string trace;
  const Coroutine coroutine = scene().startCoroutine([&]() -> Task {
    trace += 'a';
    co_await inner(trace);
    trace += 'c';
  });
  frames(1);
  EXPECT_EQ(trace, "a");
  frames(1);
  EXPECT_EQ(trace, "ab");
  EXPECT_FALSE(coroutine.isAlive());
  EXPECT_THAT(log.errors(), ElementsAre("error in coroutine: inner failure"));
  log.clearFaults();
}

TEST_F(CoroutineTest, MayRemoveItsOwnNodeAndGoesNoFurtherThanItsNextWait) {
  Node& node = scene().add();
  std::string trace;
  node.startCoroutine([&]() -> Task {
    co_await WaitForFrames(1);
    // The node is freed only when the frame ends, so its name can still be read after this.
    node.removeFromParent();
    trace += node.name() + "a";
    co_await WaitForFrames(1);
    trace += 'b';
  });
  frames(3);
  EXPECT_EQ(trace, "a");
}

TEST_F(CoroutineTest, ACallbackEndsItsOwnWaitOnly) {
  std::function<void()> kept;
  int reached = 0;
  scene().startCoroutine([&]() -> Task {
    co_await WaitForCallback([](auto done) { done(); });
    reached = 1;
    co_await WaitForCallback([&](auto done) { kept = done; });
    reached = 2;
    co_await WaitForResume();
    reached = 3;
  });
  EXPECT_EQ(reached, 1);
  kept();
  // By now the coroutine is in WaitForResume, which a callback from an earlier wait must not end.
  kept();
  frames(2);
  EXPECT_EQ(reached, 2);
}

}  // namespace
}  // namespace pemo
