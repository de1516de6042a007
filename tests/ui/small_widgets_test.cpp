/*
 * Checks the rolling number, the player's head with its countdown, rich text and frame animations.
 * They share the stage, panel, random source and stopwatch of ReelTest: a widget is started with a
 * callback, time is run, and the callback times in `calls` or names in `events` are compared with
 * what is then displayed. Making a stopwatch callback resets the clock, so it is done in the
 * statement that starts the widget or just before it.
 */
#include "engine/render/pictures.h"
#include "engine/text/fonts.h"
#include "engine/widgets/radial_progress.h"
#include "tests/ui/reel_fixture.h"
#include "ui/widgets/ui_frame_animation.h"
#include "ui/widgets/ui_player_head.h"
#include "ui/widgets/ui_rich_text_ex.h"
#include "ui/widgets/ui_roll_num.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RollingNumber : public ReelTest {
 protected:
  using Type = UIRollNum::RandomType;

  /// The digits whose pictures fill the places.
  std::string shown() {
    std::string digits;
    // Place 3 is the highest, so the digits are read from left to right.
    for (const int place : {3, 2, 1}) {
      const Node& strip = number.getCellLayer(place);
      for (Node* picture : strip.children()) {
        // Only a picture whose offset cancels that of its strip is in the window; in the middle of
        // a roll none may fit.
        if (strip.position().y + picture->position().y != 0) continue;
        // The fifth character from the end is the digit before ".png".
        digits += *(picture->as<Sprite>().picturePath().rbegin() + 4);
      }
    }
    return digits;
  }

  std::array<Node*, 3> places{&panel.add(), &panel.add(), &panel.add()};
  UIRollNum number{places, reel_art::kDigits, random, 85'403};
};

TEST_F(RollingNumber, CallsBackWithTheLowestOfThePlacesThatLoopMost) {
  // Three places show the last three digits of 85403.
  EXPECT_EQ(shown(), "403");
  number.roll(7, Type::given, std::array{2, 1, 2}, stopwatch());
  run(2.5f);
  // Places 1 and 3 both loop twice, at 0.54 s a loop, yet the callback comes once.
  EXPECT_THAT(calls, ElementsAre(at(1.08f)));
  EXPECT_EQ(shown(), "007");
}

TEST_F(RollingNumber, RandomLoopsStayWithinTheirSettings) {
  number.setFlooredLoop(1);
  number.setRandomStepLoopMax(1);
  number.roll(999, Type::lowerFirst, {}, stopwatch());
  run(3);
  // With the random parts capped at 1 the time is fixed: three loops of 0.54 s for the place that
  // loops most, and 4 * 0.06 s on top.
  EXPECT_THAT(calls, ElementsAre(at(4 * 0.06f + 3 * 0.54f)));

  number.setRandomLoopMax(1);
  number.roll(129, Type::fullyRandom, {}, stopwatch());
  run(3);
  EXPECT_THAT(calls, ElementsAre(at(2 * 0.54f)));
  EXPECT_EQ(shown(), "129");
}

TEST_F(RollingNumber, ARefusedRollMovesNothing) {
  // Two loop counts for three places are refused before the first two places start to move.
  EXPECT_EQ(failureOf([&] { number.roll(1, Type::given, std::array{2, 2}); }), "index:3");
  EXPECT_EQ(failureOf([&] { number.getCellLayer(4); }), "digit:4");
  run(0.5f);
  EXPECT_EQ(shown(), "403");
}

class Head : public ReelTest {
 protected:
  using Display = PlayerHead::TimerDisplay;

  // A number that only records what the head asks of it. It never calls the end callback by
  // itself, so a test can see whether it was handed one.
  struct Number : CountdownNumber {
    using CountdownNumber::CountdownNumber;
    void startCountdown(float time) override { left = time; }
    void bindNode(std::function<void()> end, std::function<void(int)>) override { endFun = end; }
    void endCountdown() override { left = 0; }

    float left = 0;
    std::function<void()> endFun;
  };

  void countDown(float seconds, Display display = Display::ring) {
    head.showTimer(
        seconds, [this] { events.push_back("end"); },
        [this](int left) { events.push_back(std::to_string(left)); }, display);
  }
  RadialProgress& ring() { return head.findNode<RadialProgress>("progressTimer"); }

  PlayerHead& head = scene().add<PlayerHead>([this] { events.push_back("touch"); });
};

TEST_F(Head, ShowsThePlayerAndTakesTouches) {
  head.setGold("1200");
  EXPECT_EQ(head.getGold(), 1200);
  head.setGold("1.2万");
  // Shortened amounts are shown but cannot be read back as a number.
  EXPECT_EQ(head.getGold(), std::nullopt);
  EXPECT_EQ(middleOf(head.findNode("image_player")), PlayerHead::kMiddle);
  tap(PlayerHead::kMiddle);
  tap({100, 100});
  EXPECT_THAT(events, ElementsAre("touch"));
}

TEST_F(Head, CountsDownInMeasuredTime) {
  countDown(2.5f);
  // Eight long frames make 2 s, so the result must come from the time and not from the number of
  // frames. The ring is then at 0.5 / 2.5 = 20 %.
  for (int frame = 0; frame < 8; ++frame) stage.update(0.25f);
  EXPECT_THAT(events, ElementsAre("2", "1"));
  EXPECT_FLOAT_EQ(ring().percent(), 20);
  run(0.4f);
  EXPECT_EQ(ring().tint(), (Color{219, 55, 28}));
  run(2);
  // Zero is reported through the end callback alone, not as a number of seconds.
  EXPECT_THAT(events, ElementsAre("2", "1", "end"));
  EXPECT_EQ(ring().percent(), 0);
}

TEST_F(Head, ItsCallbacksMayStartOrEndACountdown) {
  countDown(0.5f);
  // This replaces the countdown of 0.5 s, whose end is never reported. Its own end starts one of 2
  // s, which logs "1" and "end" at about 2 and 3 s.
  head.showTimer(1, [&] { countDown(2); });
  run(3.1f);
  EXPECT_THAT(takeEvents(), ElementsAre("1", "end"));

  // The first report ends the countdown from inside its own callback, so the end callback must not
  // follow.
  head.showTimer(3, stopwatch(), [&](int) { head.endTimer(); });
  run(4);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(ring().percent(), 0);
}

TEST_F(Head, OnlyOneDisplayGetsTheCallbacks) {
  countDown(1, Display::number);
  auto& number = head.add<Number>();
  head.setNodeDowntimeNum(number);
  countDown(5, Display::number);
  run(2);
  // The number has taken over the callbacks and does not call them, so nothing is logged even
  // after 2 s.
  EXPECT_THAT(events, IsEmpty());
  EXPECT_TRUE(number.endFun);

  // With both displays the ring reports the end, and the number only gets the time; otherwise the
  // end would be reported twice.
  countDown(1, Display::both);
  run(2);
  EXPECT_THAT(events, ElementsAre("end"));
  EXPECT_FALSE(number.endFun);
  EXPECT_EQ(number.left, 1);
  head.endTimer();
  EXPECT_EQ(number.left, 0);
}

using RichTextEx = ReelTest;

TEST_F(RichTextEx, LinesItsPiecesUpAndWrapsAtItsWidth) {
  auto& text = panel.add<UIRichTextEx>();
  EXPECT_EQ(text.size(), (Size{2000, 24}));
  text.setInitTextInfo(40);
  std::vector<UIRichTextEx::Description> pieces;
  pieces.push_back(UIRichTextEx::Text{.text = "恭喜"});
  pieces.push_back(UIRichTextEx::Img{.path = "res/common/coin.png", .opacity = 128});
  // The pieces are moved in because a piece may own a node, as the custom one below does.
  text.addByTable(std::move(pieces));
  auto custom = panel.make();
  custom->setSize({30, 20});
  const auto [tag, node] = text.addNode({std::move(custom)});

  const Node& coin = *text.childByTag(2);
  EXPECT_EQ(tag, 3);
  EXPECT_EQ(coin.opacity(), 128);
  // The coin starts where the text ends, measured at the size of 40 set above.
  EXPECT_FLOAT_EQ(coin.boundingBox().x, stage.fonts().measure("恭喜", {.size = 40}));
  EXPECT_FLOAT_EQ(node->boundingBox().x, coin.boundingBox().right());
  EXPECT_FLOAT_EQ(node->boundingBox().centre().y, coin.boundingBox().centre().y);

  // At a width of 150 the custom node no longer fits and moves to the start of the next line,
  // right under the coin.
  text.setSize({150, 100});
  EXPECT_EQ(node->boundingBox().x, 0);
  EXPECT_FLOAT_EQ(node->boundingBox().top(), coin.boundingBox().y);
  EXPECT_THROW(text.addImg({}), Error);
  // The refused image has not used up a tag.
  EXPECT_EQ(text.addText({.text = "!"}).tag, 4);
}

using FrameAnimation = ReelTest;

TEST_F(FrameAnimation, SheetFramesEndAtTheFirstMissingNumber) {
  stage.pictures().addSheet("res/reels/frames.plist");
  // The stopwatch is made when the lambda is, just before the animations start.
  const auto done = [mark = stopwatch()](Sprite&) { mark(); };
  auto& once = panel.addChild(createAnimation_signal(stage, "coin_%02d", 0.2f, done));
  auto& endless = panel.addChild(createAnimation_forever(stage, "coin_%02d", 0.2f));
  // A pattern without a single frame must still give a sprite that can be added and run.
  panel.addChild(createAnimation_forever(stage, "none_%d", 0.2f));
  run(0.9f);
  EXPECT_THAT(calls, ElementsAre(at(0.6f)));
  EXPECT_EQ(once.picture(), stage.pictures().frame("coin_03"));
  // Three frames of 0.2 s make 0.6 s a pass, so 0.9 s falls on the second frame of the second
  // pass, while the single run stays on its last.
  EXPECT_EQ(endless.picture(), stage.pictures().frame("coin_02"));
}

TEST_F(FrameAnimation, FilesCallBackAfterEveryPass) {
  const auto done = [mark = stopwatch()](Sprite&) { mark(); };
  PlayFrameAction(4, "res/common/fx/coin_%d.png", true, {10, 20}, panel, done);
  run(0.95f);
  // Four pictures take 0.4 s a pass; at 0.95 s the third pass is on its second picture.
  EXPECT_THAT(calls, ElementsAre(at(0.4f), at(0.8f)));
  EXPECT_EQ(panel.children().at(0)->as<Sprite>().picture(),
            stage.pictures().get("res/common/fx/coin_2.png"));
}

}  // namespace
}  // namespace pemo
