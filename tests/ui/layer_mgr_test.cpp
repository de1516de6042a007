/*
 * Checks how dialogs are stacked, animated, closed and chained. The layers are Probe objects that
 * write their hooks to the fixture's `trace`, so the order of the entries shows the order of the
 * calls. SetUp() logs in and runs an otherwise unused scene to give the layers a clean start;
 * settle() lets an animation finish, while step() stops in the middle of one.
 */
#include "engine/input_router.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::ElementsAre;

/// A dialog that writes down its hooks.
class Probe final : public UIBase {
 public:
  Probe(Context& context, std::vector<std::string>& trace) : UIBase(context), trace_(trace) {}
  WidgetName getWidgetName() const override { return {"probe", "res/layouts/"}; }

  void updateUI() override { trace_.push_back("updateUI"); }
  void viewEnter() override { trace_.push_back("enter"); }
  void viewEnterAniDone() override { trace_.push_back("entered"); }
  void viewExit() override { trace_.push_back("exit"); }
  void viewExitAniDone() override { trace_.push_back("exited"); }

 private:
  std::vector<std::string>& trace_;
};

class Layers : public WorldTest {
 protected:
  void SetUp() override {
    toLogin();
    ui().runScene("SceneTest");
  }

  UIMgr& ui() { return context().ui; }
  // Gives the node that would swallow a touch near the corner, to tell which layer or shelter
  // blocks input.
  Node* takerOfACornerTouch() { return app().stage.input().swallowerAt({5, 5}); }

  std::vector<std::string> trace;
};

TEST_F(Layers, StackInBandsAndSpillOverTheEnd) {
  std::vector<int> orders;
  for (int i = 0; i < 13; ++i) orders.push_back(ui().pushLayer<Probe>(uiac::none, trace).zOrder());
  // The first layer gets 5, the next start at 255 and go up by 5. The band ends at 305, so the
  // thirteenth shares that order with the twelfth.
  EXPECT_THAT(orders, ElementsAre(5, 255, 260, 265, 270, 275, 280, 285, 290, 295, 300, 305, 305));
  EXPECT_EQ(ui().pushUnderTopLayer<Probe>(uiac::none, trace).zOrder(), 55);

  UIGlobalMgr& global = context().globalUi;
  EXPECT_EQ(global.pushTopLayer<Probe>(uiac::none, trace).zOrder(), 12);
  EXPECT_EQ(global.pushOnTopLayer<Probe>(uiac::none, trace).zOrder(), 262);
  // A new scene drops the layers of the old one, but those of the global manager stay.
  ui().runScene("SceneOther");
  EXPECT_EQ(ui().getLayerByName("probe"), nullptr);
  EXPECT_EQ(global.getTopLayerZorder(), 262);
}

TEST_F(Layers, OnlyTheTopBandLetsTouchesThrough) {
  Probe& below = ui().pushUnderTopLayer<Probe>(uiac::none, trace);
  ui().pushTopLayer<Probe>(uiac::none, trace);
  // The layer in the top band lies above and still lets the touch through to the one below.
  EXPECT_EQ(takerOfACornerTouch(), &below);
}

TEST_F(Layers, TheVeilFadesWithItsDialog) {
  UIBase& dialog = *ui().pushLayer("LayerRegister");
  const Weak<Node> veil = dialog.node("veil");
  EXPECT_EQ(veil->opacity(), 0);
  settle();
  EXPECT_EQ(veil->opacity(), Node::kOpaque);
  dialog.close();
  // The wait ends when the veil is gone or half faded; the check after it tells a fade from a
  // sudden removal.
  until([&] { return !veil || veil->opacity() < Node::kOpaque / 2; });
  EXPECT_TRUE(veil);
}

TEST_F(Layers, HooksRunInOrderAroundShelteredAnimations) {
  Probe& probe = ui().pushLayer<Probe>(uiac::ac1, trace);
  // While the animation plays, a shelter over everything takes the touches, so a dialog cannot be
  // used half open.
  EXPECT_EQ(takerOfACornerTouch()->name(), "ui_shelter");
  settle();
  EXPECT_EQ(takerOfACornerTouch(), &probe);

  probe.close(uiac::ac2, [&] { trace.push_back(isVisible("probe") ? "too early" : "closed"); });
  // A close during the closing animation is ignored together with its callback.
  probe.close(uiac::ac2, [] { FAIL() << "closed twice"; });
  // The dialog stops being the current layer at once, though it can still be seen until its
  // animation ends.
  EXPECT_EQ(ui().getCurLayer(), nullptr);
  EXPECT_TRUE(isVisible("probe"));
  settle();
  EXPECT_THAT(trace, ElementsAre("updateUI", "enter", "entered", "exit", "exited", "closed"));
}

TEST_F(Layers, OneRemovedDuringItsAnimationTakesTheShelterDown) {
  ui().pushLayer<Probe>(uiac::ac1, trace);
  step(0.05);
  ui().runScene("SceneOther");
  step(0.05);
  EXPECT_EQ(takerOfACornerTouch()->name(), "SceneOther");
  // The dialog was cut off while entering, so neither "entered" nor "exited" is reported.
  EXPECT_THAT(trace, ElementsAre("updateUI", "enter", "exit"));
}

TEST_F(Layers, AChainGoesOnPastAScreenThatIsNotRegistered) {
  ui().popUp("LayerNowhere", uiac::ac1, [&] { trace.push_back("next"); });
  // No time has passed: the callback runs within popUp() itself, so one bad name cannot hold up
  // the dialogs queued behind it.
  EXPECT_THAT(trace, ElementsAre("next"));
  EXPECT_THAT(app().log.history().back(), testing::HasSubstr("LayerNowhere"));
}

TEST_F(Layers, ANameWithoutAScreenSaysSoAndLetsAChainGoOn) {
  EXPECT_EQ(ui().pushOnTopLayer("LayerThatNoClientHas"), nullptr);
  EXPECT_EQ(toast(), "该功能暂未开放!");

  bool wentOn = false;
  ui().popUp("LayerThatNoClientHas", uiac::ac1, [&] { wentOn = true; });
  EXPECT_TRUE(wentOn);
}

}  // namespace
}  // namespace pemo
