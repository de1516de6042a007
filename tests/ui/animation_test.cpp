/*
 * Drives the animation helpers on the fixture's stage and checks what can be seen at chosen
 * moments. A test starts an effect on nodes of scene(), lets time pass with run(), then reads
 * label texts, pictures, positions or a string that the callbacks append to. Checks depend on the
 * time summed over the earlier run() calls, so changing one duration shifts the later ones.
 */
#include "base/error.h"
#include "engine/particles.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "tests/engine/stage_fixture.h"
#include "ui/animation/ani.h"
#include "ui/animation/skel_animation.h"
#include "ui/count_down_text.h"

namespace pemo {
namespace {

using testing::ElementsAre;

using AnimationTest = StageTest;

TEST_F(AnimationTest, CountsTakeTheirStepsAndEndOnce) {
  // Without a step, 0 to 100 moves by 30 and the last move is cut short to land on 100. A step of
  // 0.5 passes 0.5, 1, 1.5 and 2, shown as their whole parts. The last row lies beyond 32 bits and
  // counts down.
  const struct {
    std::int64_t from, to;
    std::optional<double> step;
    std::vector<std::int64_t> shown;
  } cases[] = {{0, 100, {}, {30, 60, 90, 100}},
               {5, 6, {}, {6}},
               {0, 2, 0.5, {0, 1, 1, 2}},
               {5'000'000'100,
                5'000'000'000,
                {},
                {5'000'000'070, 5'000'000'040, 5'000'000'010, 5'000'000'000}}};
  auto& label = scene().add<Label>();
  for (const auto& test : cases) {
    std::vector<std::int64_t> shown;
    int ends = 0;
    // A call through this pointer has no default arguments, so the step and the interval must be
    // passed explicitly.
    const auto count = test.from < test.to ? Ani::playNumAdd : Ani::playNumMinus;
    count(
        label, test.from, test.to, [&](std::int64_t value) { shown.push_back(value); }, test.step,
        [&] { ++ends; }, Ani::kCountInterval);
    run(0.3f);
    EXPECT_EQ(shown, test.shown);
    EXPECT_EQ(ends, 1);
  }

  // The second count on a label must win over the one still running: the text ends on 7, not on a
  // value on the way to 9999.
  Ani::playNumAdd(label, 0, 9999);
  Ani::playNumAdd(label, 0, 7);
  run(0.5f);
  EXPECT_EQ(label.text(), "7");
  EXPECT_THROW(Ani::playNumAdd(label, 3, 3), Error);
}

TEST_F(AnimationTest, ACountdownStartsAtOnceAndEndsWithItsZero) {
  auto& label = scene().add<Label>();
  // Each 2 s take 2 off: 5, 3, 1, and then 0 rather than -1. The label must still be visible
  // before each wait and hidden once the zero is reached.
  CountDownText(label, 5, 2);
  std::string shown = label.text();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(label.isVisible());
    run(2);
    shown += label.text();
  }
  EXPECT_EQ(shown, "5310");
  EXPECT_FALSE(label.isVisible());
  EXPECT_THROW(CountDownText(label, 0, 1), Error);
}

TEST_F(AnimationTest, PictureLoopsAndFrameAnimations) {
  const std::vector<std::string> pictures{"res/common/fx/coin_1.png", "res/common/fx/coin_2.png",
                                          "res/common/fx/coin_3.png"};
  for (const auto& [repeats, expected] : {std::pair{true, "12312"}, {false, "12111"}}) {
    auto& sprite = scene().addChild(Ani::loopPlayPicture(stage, pictures, 0.5f, repeats));
    std::string shown;
    // The character five from the end is the digit before ".png". The first reading comes before
    // any time has passed; run() follows each one.
    for (int i = 0; i < 5; ++i, run(0.5f)) shown += sprite.picturePath().end()[-5];
    EXPECT_EQ(shown, expected);
  }

  auto& sprite = scene().add<Sprite>("res/common/fx/star.png");
  const Picture own = sprite.picture();
  sprite.runAction(Ani::createFramesAni(stage, pictures, 0.1f, 2).action);
  // Three pictures of 0.1 s make a pass of 0.3 s, so 0.45 s falls in the second pass, on the
  // second picture. Two passes end at 0.6 s, after which the sprite must have its own picture
  // back.
  run(0.45f);
  EXPECT_EQ(sprite.picture(), Sprite(stage, pictures[1]).picture());
  run(0.2f);
  EXPECT_EQ(sprite.picture(), own);
  EXPECT_THROW(Ani::createPlistAniByFormat(stage, "none_%02d.png", 0.1f, 1), Error);
}

TEST_F(AnimationTest, ChipsLeaveNearestFirst) {
  EXPECT_EQ(Ani::playRecycleChipAni({}, {}), 0);
  // The empty entry stands for a chip that is already gone and must be skipped. The order of
  // leaving follows the distance, not the list: the chip at x 100 goes while those at 300 and 200
  // remain.
  const std::vector<Weak<Node>> chips{
      scene().add().setX(300), scene().add().setX(100), {}, scene().add().setX(200)};
  EXPECT_FLOAT_EQ(Ani::playRecycleChipAni(chips, {}), 0.7f);
  run(0.55f);
  EXPECT_TRUE(chips[0] && !chips[1] && chips[3]);
  run(0.15f);
  EXPECT_THAT(scene().children(), ElementsAre());
}

// A second call reuses the node left hidden by the first, so the scene keeps one child. The first
// callback stays bound to it and runs again, giving "aa"; the second is dropped. What the first
// lambda captures must therefore outlive later calls too.
TEST_F(AnimationTest, TheRoundWinEffectIsKeptWithItsFirstCallback) {
  std::string calls;
  Ani::playRoundWinAni(scene(), [&] { calls += 'a'; });
  run(2);
  Ani::playRoundWinAni(scene(), [&] { calls += 'b'; });
  ASSERT_EQ(scene().children().size(), 1u);
  EXPECT_TRUE(scene().children()[0]->isVisible());
  run(2);
  EXPECT_EQ(calls, "aa");
  EXPECT_FALSE(scene().children()[0]->isVisible());
}

TEST_F(AnimationTest, NodeEffectsEndOnTimeAndEndlessOnesDoNot) {
  std::string ended;
  Node& shaken = scene().add().setPosition({100, 50});
  Ani::vibrate(shaken, [&] { ended += 'v'; });
  Ani::playPopInDialog(scene().add(), [&] { ended += 'p'; });
  Ani::blink(scene().add(), 0.15f, 2, [&] { ended += 'b'; });
  Ani::blink(scene().add(), 0.15f, {}, [&] { ended += '!'; });
  // The waits add up to 0.15, 0.3, 0.6, 0.8 and 5.8 s, so each effect is pinned between two
  // neighbouring moments. The blink without a count would add '!' if it ever ended.
  for (const auto& [seconds, expected] :
       {std::pair{0.15f, ""}, {0.15f, "v"}, {0.3f, "vp"}, {0.2f, "vpb"}, {5.0f, "vpb"}}) {
    run(seconds);
    EXPECT_EQ(ended, expected);
  }
  // A shake moves the node about, so it has to put back the exact starting position.
  EXPECT_EQ(shaken.position(), (Vec2{100, 50}));
}

TEST_F(AnimationTest, ALightSweepsTwiceTheWidthOfItsSprite) {
  auto& coin = scene().add<Sprite>("res/common/coin.png");
  const Node& clipper = Ani::playReflectLightAni(coin, "res/common/fx/dot.png", 1, 0.5f);
  run(4);
  EXPECT_FLOAT_EQ(clipper.children().front()->position().x, 2 * coin.size().width);
}

TEST_F(AnimationTest, TheStartBannerRemovesItself) {
  Ani::StartGame(scene());
  run(1);
  EXPECT_NE(scene().getNode("banner"), nullptr);
  run(1);
  EXPECT_THAT(scene().children(), ElementsAre());
}

// With no expectation in the body, the test fails when loading a file, playing a clip or running
// for 2 s throws.
TEST_F(AnimationTest, TheSharedClipsAndEffectsAreSound) {
  for (const auto& [file, clip] : {std::pair{"res/common/jiazai", "animation"},
                                   {"res/common/plaza_ani_loading2", "idle"},
                                   {"res/hall/main/ani/portrait_indicator", "left"},
                                   {"res/common/bw_vfx_e", "animation"}}) {
    Ani::createSkelAni(scene(), file).play(clip);
  }
  scene().add<Particles>("res/common/fx/coin_rain.json");
  scene().add<Particles>("res/common/fx/confetti.json");
  Ani::playBtnSelectParticle(scene());
  Ani::playBtnSelectParticle(scene(), "fire");
  run(2);
}

TEST_F(AnimationTest, ASkeletonReportsToItsLatestCallback) {
  using EventType = SkelAnimation::EventType;
  EXPECT_EQ(SkelAnimation::createSkelAni(scene(), ""), nullptr);
  const Weak<SkelAnimation> figure(
      scene().addChild(SkelAnimation::createSkelAni(scene(), "res/clips/figure", 0.5f)));
  figure->setSkelScale(4);
  // No frame has run since the scale was set, so the bones must follow it at once.
  EXPECT_NEAR(figure->findNode("body").getWorldPos().x, 20, 0.01);

  std::vector<int> passes;
  const auto never = [](SkelAnimation&, const ClipEvent&) { ADD_FAILURE(); };
  // Neither use of `never` may be called: the first not even when the figure is removed below, the
  // second because a later callback replaces it.
  figure->addEventCallBack(EventType::dispose, never);
  figure->addEventCallBack(EventType::complete, never);
  figure->addEventCallBack(EventType::complete, [&](SkelAnimation&, const ClipEvent& event) {
    passes.push_back(event.loopCount);
  });
  // An empty callback does not clear the one before it, which still receives both passes.
  figure->addEventCallBack(EventType::complete, {});
  figure->setAnimation(0, "walk", Loop::yes);
  run(2);
  EXPECT_THAT(passes, ElementsAre(1, 2));

  figure->removeSelf();
  // Removal takes effect with the next frame, so the figure can still be used in the frame that
  // removes it.
  EXPECT_TRUE(figure);
  frames(1);
  EXPECT_FALSE(figure);
}

}  // namespace
}  // namespace pemo
