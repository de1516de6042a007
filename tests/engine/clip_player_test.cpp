/*
 * Plays clips from test files and checks the poses, events and particles they produce at chosen
 * times. The fixture holds one player on the figure file and two of its nodes; tests advance the
 * stage with run(), frames() or a single long update(), then read node values or the recorded
 * event strings.
 */
#include "engine/clips/clip_player.h"

#include "engine/layout/layout_loader.h"
#include "engine/particles.h"
#include "engine/widgets/sprite.h"
#include "tests/engine/stage_fixture.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = ClipEvent::Kind;

class ClipPlayerTest : public StageTest {
 protected:
  // Writes each event as word, clip and number. The number is the event's own value if it carries
  // data, otherwise the passes done: frame walk 7 against complete walk 2.
  void record(ClipPlayer& source) {
    for (const auto& [kind, word] : {std::pair{Kind::start, "start"},
                                     {Kind::end, "end"},
                                     {Kind::complete, "complete"},
                                     {Kind::frame, "frame"}}) {
      source.on(kind, [this, word](const ClipEvent& event) {
        events.push_back(
            fmt::format("{} {} {}", word, event.animation,
                        event.eventData ? event.eventData->intValue : event.loopCount));
      });
    }
  }
  Node& build(std::string_view layout) {
    return scene().addChild(stage.layouts().build(Json::parse(layout, "test")));
  }

  // body and halo are looked up inside player, so player must stay above them; once it is removed
  // from the scene, none of the three may be used.
  ClipPlayer& player = scene().add<ClipPlayer>("res/clips/figure.json");
  Sprite& body = player.findNode<Sprite>("body");
  Node& halo = player.findNode("halo");
  std::vector<std::string> events;
};

TEST_F(ClipPlayerTest, PosesKeyedNodesAndReturnsTheOthersToRest) {
  player.play("walk");
  EXPECT_EQ(body.opacity(), 0);
  run(0.5f);
  EXPECT_NEAR(body.getWorldPos().x, 55, 0.1);
  EXPECT_EQ(body.opacity(), 50);
  EXPECT_EQ(body.picturePath(), "res/common/fx/coin_3.png");
  EXPECT_FALSE(halo.isVisible());

  player.play("win");
  // win does not key the position or the opacity, so both return from walk's values to rest.
  EXPECT_NEAR(body.getWorldPos().x, 10, 0.1);
  EXPECT_EQ(body.opacity(), 200);
  EXPECT_EQ(body.picturePath(), "res/common/fx/star.png");
  EXPECT_TRUE(halo.isVisible());

  auto& coins = player.findNode<Particles>("coins");
  run(0.1f);
  EXPECT_EQ(coins.count(), 0u);
  run(0.3f);
  EXPECT_GT(coins.count(), 0u);
  player.clearTracks();
  EXPECT_FALSE(coins.isEmitting() || halo.isVisible());
}

TEST_F(ClipPlayerTest, ReportsEveryPassEvenWhenHiddenAndInOneLongFrame) {
  record(player);
  player.play("walk", Loop::yes).setTimeScale(2).hide();
  EXPECT_THAT(events, ElementsAre());
  // At time scale 2 this one update spans 2.2 seconds of clip. The opacity still has walk's first
  // value because a hidden player is not posed, though its events go on.
  stage.update(1.1f);
  EXPECT_EQ(body.opacity(), 0);
  player.addAnimation(0, "win", Loop::no, 0.5f);
  run(0.6f);
  EXPECT_EQ(player.current(), "walk");
  run(0.4f);
  EXPECT_THAT(events, ElementsAre("start walk 0", "frame walk 7", "complete walk 1", "frame walk 7",
                                  "complete walk 2", "frame walk 7", "complete walk 3",
                                  "end walk 3", "start win 0", "complete win 1", "end win 1"));
}

TEST_F(ClipPlayerTest, HandlersMayReplaceTheClipOrRemoveThePlayer) {
  record(player);
  // This takes the place of the recorder's frame handler, which is why no frame event appears in
  // the list below.
  player.on(Kind::frame, [&](const ClipEvent&) { player.playAndRemove("win"); });
  player.play("walk", [] { ADD_FAILURE() << "a replaced clip does not call back"; });
  const Weak<ClipPlayer> weak(player);
  stage.update(5);
  run(1);
  EXPECT_FALSE(weak);
  EXPECT_THAT(events, ElementsAre("start walk 0", "end walk 0", "start win 0", "complete win 1",
                                  "end win 1"));
}

TEST_F(ClipPlayerTest, MixesLayersTracksAndWearsSkins) {
  player.setMix("win", "walk", 0.5f).play("win").play("walk");
  run(0.25f);
  // Halfway through the mix the scale lies between win's 3 and walk's 1.
  EXPECT_NEAR(body.pose().scale.x, 2, 0.01);
  run(1);
  player.setAnimation(1, "win", Loop::no);
  // Track 1 sets only what win keys: the scale is win's, while the position still comes from walk
  // on track 0.
  EXPECT_NEAR(body.getWorldPos().x, 100, 0.1);
  EXPECT_EQ(body.pose().scale.x, 3);

  player.clearTrack(0);
  player.setSkin("plain");
  EXPECT_EQ(body.picturePath(), "res/common/fx/ring.png");
  EXPECT_FALSE(halo.isVisible());
  player.setSkin("");
  EXPECT_EQ(body.picturePath(), "res/common/fx/star.png");
}

TEST_F(ClipPlayerTest, EndlessPresetsLoopWithoutASeam) {
  player.play("idle", Loop::yes);
  const Node& dot = player.findNode("dot2");
  const Pose first[] = {body.pose(), dot.pose()};
  EXPECT_NE(player.findNode("dot1").pose().offset, dot.pose().offset);
  stage.update(1.998f);
  for (const auto& [start, end] : {std::pair{first[0], body.pose()}, {first[1], dot.pose()}}) {
    EXPECT_LT((start.offset - end.offset).length(), 1);
    EXPECT_LT((start.scale - end.scale).length(), 0.02);
    // remainder() folds the difference into -180 to 180, so 359.5 degrees against 0 counts as half
    // a degree.
    EXPECT_NEAR(std::remainder(start.rotation - end.rotation, 360), 0, 1);
    EXPECT_NEAR(start.fade, end.fade, 0.02);
  }
}

TEST_F(ClipPlayerTest, AFileExtendsAnotherWithItsOwnValues) {
  auto& variant = scene().add<ClipPlayer>("res/clips/variant.json");
  EXPECT_EQ(variant.findNode<Sprite>("body").picturePath(), "res/common/fx/spark.png");
  EXPECT_EQ(variant.duration("win"), 3);
  variant.play("win");
  EXPECT_TRUE(variant.findNode("halo").isVisible());
  EXPECT_EQ(variant.findNode("hat").alpha(), 0);
  variant.play("walk");
  run(1);
  EXPECT_NEAR(variant.findNode("body").getWorldPos().x, 210, 0.1);
}

TEST_F(ClipPlayerTest, WhatIsAbsentOrMalformedIsLoggedAndStillCompletes) {
  bool over = false;
  scene().startCoroutine([&]() -> Task {
    // Each wait must end although there is nothing to play; otherwise over stays false.
    co_await player.playThrough("fly");
    co_await scene().add<ClipPlayer>("res/clips/none.json").playThrough("x");
    co_await scene().add<ClipPlayer>("res/clips/misspelt.json").playThrough("x");
    over = true;
  });
  frames(8);
  EXPECT_TRUE(over);
  EXPECT_TRUE(log.missingResources().contains("res/clips/figure.json: clip fly"));
  EXPECT_TRUE(log.missingResources().contains("res/clips/none.json"));
  EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("misspelt.json: /clips/x/nodes/a/pulse/amout")));
  log.clearFaults();
}

TEST_F(ClipPlayerTest, ClonesOfALayoutMoveTheirOwnNodes) {
  Node& cell = build(R"({"children": [
      {"name": "badge", "motion": {"float": {"y": 10, "period": 2}}},
      {"name": "door"},
      {"type": "clip", "name": "figure", "file": "res/clips/figure.json", "play": "walk"}],
    "clips": {"open": {"nodes": {"door": {"offset": [[0, 0], [0.5, [40, 0]]]}}}}})");
  run(0.25f);
  Node& copy = scene().addChild(cell.clone());
  // Stopping the actions leaves the badge's motion running: a quarter of its 2 seconds later the
  // float is at its peak of 10, which gives 110 from the new base of 100.
  copy.findNode("badge").setY(100).stopAllActions();
  ClipPlayer::timelineOf(copy).play("open");
  run(0.5f);
  EXPECT_NEAR(copy.findNode("badge").getWorldPos().y, 110, 0.1);
  EXPECT_NEAR(copy.findNode("door").getWorldPos().x, 40, 0.1);
  EXPECT_EQ(cell.findNode("door").getWorldPos().x, 0);
  // The copied figure had reached 0.25 seconds of walk and goes on from there: at 0.75 the opacity
  // is 75.
  EXPECT_EQ(copy.findNode("body").opacity(), 75);
  copy.findNode<ClipPlayer>("figure").clearTracks();
  EXPECT_EQ(copy.findNode("body").opacity(), 200);
}

TEST_F(ClipPlayerTest, ParticlesFlyInTheirOwnSpaceAndStayBehindTheEmitter) {
  Node& turned =
      build(R"({"rotation": -90, "children": [{"type": "particles", "name": "p", "effect":
      {"picture": "res/common/fx/dot.png", "burst": 1, "rate": 10, "duration": 0.55, "speed": 100,
       "angle": 90, "autoRemove": true}}]})");
  const Weak<Particles> emitter(turned.findNode<Particles>("p"));
  run(0.25f);
  emitter->setX(30);
  run(0.5f);
  // One from the burst and five at 0.1 to 0.5 seconds, as emission stops at 0.55.
  EXPECT_EQ(emitter->count(), 6u);
  // The first particle flew 75 units in 0.75 seconds, turned from up to left by the parent's
  // rotation. Moving the emitter by 30 did not shift it.
  EXPECT_LT((emitter->toWorld(emitter->positionOf(0)) - Vec2{-75, 0}).length(), 0.5);
  run(1);
  EXPECT_FALSE(emitter);
}

}  // namespace
}  // namespace pemo
