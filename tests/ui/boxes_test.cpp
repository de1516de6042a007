/*
 * Checks the message boxes, toasts, money labels and busy overlay through a running app, with taps
 * and keys as a player would give them. SetUp() brings the app to the login screen; tests then
 * open overlays through boxes() or events, wait with settle() or step(), and read back what is
 * visible. confirmTip() both returns the text of a tip and tries to close it, so its place in a
 * test matters.
 */
#include "ui/boxes/boxes.h"

#include "engine/stage.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "tests/support/world_test.h"
#include "ui/busy_overlay.h"

namespace pemo {
namespace {

class Overlays : public WorldTest {
 protected:
  void SetUp() override { toLogin(); }
  Boxes& boxes() { return context().boxes; }
};

TEST_F(Overlays, ABoxReplacesTheEarliestAndItsButtonRemovesOnlyItself) {
  // Being optional, this tells "not answered yet" from a refusal.
  std::optional<bool> answer;
  boxes().tips.show("first");
  boxes().tips.show("second");
  boxes().box.showDefaultUI("sure?", [&](bool sure) { answer = sure; });
  settle();
  tap("layer_message_box/Button_cancle");
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(isVisible("layer_message_box"));
  EXPECT_EQ(confirmTip(), "second");
  EXPECT_EQ(tip(), "");
}

TEST_F(Overlays, ATurnedBoxFillsTheHeightAndStillTakesTouches) {
  bool sure = false;
  Node& box =
      boxes().box.showTiyanUI("sure?", [&](bool answer) { sure = answer; }, Orientation::portrait);
  settle();
  EXPECT_NEAR(box.findNode("Image_1").boundingBox().height, 675, 0.5);
  // This form of the box answers through its own button, so the usual one must be hidden. The tap
  // below also shows that touch areas turn with the box.
  EXPECT_FALSE(isVisible("layer_message_box/Button_sure"));
  tap("Button_tiyan_sure");
  EXPECT_TRUE(sure);
}

TEST_F(Overlays, AToastWidensForItsTextAndGoes) {
  boxes().fly.show("您的金币不足以进入这个房间，请先到银行取出一些金币");
  // The background keeps 80 more than the text width.
  EXPECT_FLOAT_EQ(driver().find("msg_fly_node/Image_1")->size().width,
                  driver().find("msg_fly_node/Text_1")->size().width + 80);
  step(1.55);
  EXPECT_NE(toast(), "");
  step(0.1);
  EXPECT_EQ(toast(), "");
}

TEST_F(Overlays, MoneyLabelsReuseTenSlots) {
  Node& parent = app().stage.scene().add();
  // Twelve labels go into ten slots, so "+10" and "+11" have to take over slots already in use.
  for (int i = 0; i < 12; ++i)
    boxes().add_sub_tips.show(parent, fmt::format("+{}", i), AddSubTips::Kind::gain);
  EXPECT_EQ(parent.children().size(), 10u);
  EXPECT_EQ(text("add_sub_tips_bg1"), "+11");
  step(1.1);
  EXPECT_FALSE(isVisible("add_sub_tips"));
}

TEST_F(Overlays, TheBusyOverlayCountsItsWaitsAndBlocksBoxes) {
  BusyOverlay& busy = context().busy.LoadingUIMgr;
  boxes().tips.show("covered");
  // Waits are counted by name: "a" is shown twice and closed once, so one wait is left, and
  // closing the unknown "b" changes nothing. The overlay still takes the tap and the tip stays.
  busy.show("a");
  busy.show("a");
  busy.close("a");
  busy.close("b");
  confirmTip();
  EXPECT_EQ(tip(), "covered");

  // Others::close drops the remaining wait for "a", so closing "c" alone uncovers the tip.
  busy.show("c", BusyOverlay::Others::close);
  busy.close("c");
  confirmTip();
  EXPECT_EQ(tip(), "");
}

TEST_F(Overlays, TheBackKeyAsksBeforeEndingTheApp) {
  driver().key(input::Key::back);
  settle();
  EXPECT_EQ(text("Text_cont"), "是否退出游戏！");
  tap("layer_message_box/Button_cancle");
  EXPECT_FALSE(app().hasExited());
  driver().key(input::Key::back);
  settle();
  tap("layer_message_box/Button_sure");
  EXPECT_TRUE(app().hasExited());
}

TEST_F(Overlays, TheBackKeyCannotReplaceAFatalTip) {
  // This error ends in a tip whose confirmation exits the app. If the back key could put its
  // question in place of it, a player could cancel and go on.
  context().events.sendEvent(event::net_error{.code = "607"});
  driver().key(input::Key::back);
  EXPECT_FALSE(isVisible("layer_message_box"));
  EXPECT_EQ(confirmTip(), "网络不稳定，请稍后重试!!!");
  EXPECT_TRUE(app().hasExited());
}

}  // namespace
}  // namespace pemo
