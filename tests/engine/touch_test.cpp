/*
 * Sends touches to buttons, check boxes and sliders and checks who receives them and in which
 * order. makeButton() from the fixture writes each click into `events`, and takeEvents() empties
 * that list, so each check sees only what happened since the last one. Many nodes share kSpot on
 * purpose, to make drawing order and swallowing decide.
 */
#include "base/error.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "tests/engine/touch_fixture.h"

namespace pemo {
namespace {

using enum TouchPhase;
constexpr Vec2 kSpot{200, 200};

TEST_F(TouchTest, GoesInReverseDrawingOrderUntilSwallowed) {
  Button& bottom = scene().addChild(makeButton("bottom", kSpot));
  Button& parent = scene().addChild(makeButton("parent", kSpot));
  parent.setSwallowsTouches(false);
  // Children lie in their parent's coordinates, so (50, 50) is the middle of a button of 100 x 100
  // and therefore again kSpot.
  parent.addChild(makeButton("front", {50, 50})).setSwallowsTouches(false);
  parent.addChild(makeButton("behind", {50, 50}), -1).setSwallowsTouches(false);
  scene().addChild(makeButton("covered", kSpot), -1);
  tap(kSpot);
  // "bottom" swallows the touch, so "covered" hears nothing. Hidden or disabled buttons, as below,
  // neither react nor swallow.
  EXPECT_EQ(takeEvents(), (Events{"front", "parent", "behind", "bottom"}));
  EXPECT_EQ(stage.input().swallowerAt(kSpot), &bottom);

  parent.hide();
  bottom.setEnabled(false);
  tap(kSpot);
  EXPECT_EQ(takeEvents(), Events{"covered"});
}

TEST_F(TouchTest, MissesWhatATurnedAncestorClipsAway) {
  Panel& window = scene().add<Panel>(Size{100, 50});
  window.setClipping(true).setRotation(-90).setPosition(kSpot);
  window.addChild(makeButton("button", {50, 50}));
  // The button reaches up to 100, but the panel shows only the lower 50: a tap at 75 is cut off,
  // one at 25 arrives.
  tap(window.toWorld({50, 75}));
  EXPECT_EQ(takeEvents(), Events{});
  tap(window.toWorld({50, 25}));
  EXPECT_EQ(takeEvents(), Events{"button"});
}

TEST_F(TouchTest, SurvivesHandlersThatThrowOrRemoveNodes) {
  scene().addChild(makeButton("last", kSpot));
  Button& doomed = scene().addChild(makeButton("doomed", kSpot));
  doomed.setSwallowsTouches(false);
  // Topmost, so it hears the release first. It removes a node that is next in line and then
  // throws, which costs "first" its own click but must not keep the touch from "last".
  scene().addChild(makeButton("first", kSpot)).setSwallowsTouches(false).onRelease([&] {
    doomed.removeFromParent();
    fail("broken");
  });
  tap(kSpot);
  EXPECT_EQ(takeEvents(), Events{"last"});
  EXPECT_EQ(log.errorCount(), 1u);
  log.clearFaults();

  touch(began, kSpot);
  // The pressed nodes are freed by the frame that follows, so the release must not reach them.
  scene().removeAllChildren();
  frames(1);
  touch(ended, kSpot);
  EXPECT_EQ(takeEvents(), Events{});
}

TEST_F(TouchTest, AButtonShrinksWhilePressedAndActsOnlyOnAReleaseInside) {
  Button& button = scene().addChild(makeButton("click", kSpot));
  touch(began, kSpot);
  EXPECT_FLOAT_EQ(button.scale().x, 0.95f);
  touch(ended, {400, 400});
  EXPECT_EQ(button.scale().x, 1);
  touch(began, kSpot);
  // After a cancel, the release that still arrives must not count as a click.
  stage.input().cancelTouch();
  touch(ended, kSpot);
  EXPECT_EQ(takeEvents(), Events{});

  button.setTouch(false);
  tap(button);
  EXPECT_EQ(button.opacity(), 127);
  EXPECT_EQ(button.tint(), (Color{204, 204, 204}));
  // Brightness is only a matter of looks: the dimmed button still clicks, so the two taps give one
  // event.
  button.setTouch(true).setBright(false);
  tap(button);
  EXPECT_EQ(takeEvents(), Events{"click"});
}

TEST_F(TouchTest, AClonedButtonHasATitleOfItsOwn) {
  Button& button = scene().add<Button>("res/common/btn_green.png");
  button.setString("确定");
  const auto copy = button.cloneAs<Button>();
  copy->setString("取消");
  EXPECT_EQ(button.shownText(), "确定");
  EXPECT_EQ(copy->shownText(), "取消");
  // One child means that the copied title was taken over and not doubled by setString().
  EXPECT_EQ(copy->childList().size(), 1u);
  EXPECT_EQ(copy->size(), button.size());
}

TEST_F(TouchTest, ACheckBoxReportsTapsButNotWhatTheCodeSets) {
  auto& box = scene().add<CheckBox>("res/common/check_off.png", "res/common/check_on.png");
  box.setPosition(kSpot);
  box.onChanged([&](bool selected) { events.push_back(selected ? "on" : "off"); });
  tap(box);
  tap(box);
  box.setSelected(true);
  tap(box);
  // Selecting by code adds no event but does change the state, so the third tap reports "off".
  EXPECT_EQ(takeEvents(), (Events{"on", "off", "off"}));
}

TEST_F(TouchTest, ATurnedSliderFollowsTheFingerUpToItsEnds) {
  auto& slider = scene().add<Slider>("res/common/slider_track.png", "res/common/slider_fill.png",
                                     "res/common/slider_thumb.png");
  slider.setSize({200, 24}).setRotation(-90).setPosition(kSpot);
  float reported = 0;
  slider.onChanged([&](float percent) { reported = percent; });
  // The track now runs upwards from 100 to 300, so the finger at 250 stands for 150 / 200 = 75 %.
  drag(kSpot, {0, 50});
  EXPECT_NEAR(reported, 75, 0.01);
  // By the rim of the thumb, which stands out from the track.
  drag(kSpot + Vec2{20, 50}, {0, -500});
  EXPECT_EQ(slider.percent(), 0);
}

}  // namespace
}  // namespace pemo
