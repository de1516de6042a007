/*
 * Feeds command lines to runCommand and checks both the JSON that comes back and the effect on the
 * widgets. Each test starts logged in with the widgets layout added to the scene as "all", the
 * first part of paths such as all/button. Some tests reach past the commands to the driver, the
 * tips and the HTTP client to set up what a command or a frame must cope with.
 */
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "platform/tcp_listener.h"
#include "tests/support/world_test.h"
#include "tools/drive/commands.h"
#include "ui/boxes/boxes.h"
#include "ui/common_func.h"
#include "ui/screenshot.h"

namespace pemo {
namespace {

using testing::HasSubstr;

/// hall-drive's commands, on a layout with every kind of widget.
class Drive : public WorldTest {
 protected:
  void SetUp() override {
    toLogin();
    Stage& stage = app().stage;
    stage.scene()
        .addChild(CommonFunc::loadWidgetByName(stage, "res/layouts/widgets"), 17)
        .setName("all");
  }

  std::string run(std::string_view line) { return runCommand(driver(), line).dump(); }
};

TEST_F(Drive, WorksEveryKindOfWidget) {
  int clicks = 0;
  driver().find("all/button")->as<Widget>().onClick([&] { ++clicks; });
  for (const char* line :
       {"tap all/button", "press all/button", "release", "type all/account 金币 7",
        "drag all/list 0 120", "drag all/slider -400 0", "step 0.5"}) {
    EXPECT_EQ(run(line), R"({"ok":true})") << line;
  }
  // One click comes from the tap, the other from the press and the release that follows it.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(run("get all/account"),
            R"({"ok":true,"found":true,"visible":true,"enabled":true,"text":"金币 7"})");
  EXPECT_THAT(run("get all/password"), testing::Not(HasSubstr("secret")));
  // The drag of 120 need not arrive in full, so the check asks only for more than 100.
  EXPECT_GT(driver().find("all/list")->as<ScrollView>().offset(), 100);
  EXPECT_EQ(driver().find("all/slider")->as<Slider>().percent(), 0);
  EXPECT_THAT(run("tree"), HasSubstr(R"("text":"第1行")"));

  // The tip lies over the button and takes the tap, so the count stays at 2.
  context().boxes.tips.show("covers the button");
  run("tap all/button");
  EXPECT_EQ(clicks, 2);
}

TEST_F(Drive, APathMeansTheTopmostVisibleMatch) {
  context().boxes.tips.show("lower");
  Node& upper = context().boxes.tips.show("upper");
  // Both tips match the same path. The later one wins until it is hidden, and then the one below
  // answers.
  EXPECT_THAT(run("get layer_message_tips/Text_1"), HasSubstr("upper"));
  upper.hide();
  EXPECT_THAT(run("get layer_message_tips/Text_1"), HasSubstr("lower"));
  // A path runs from ancestor to descendant. The reverse order is answered as not found.
  EXPECT_THAT(run("get Text_1/layer_message_tips"), HasSubstr(R"("found":false)"));
}

TEST_F(Drive, AButtonReadsAsItsCaptionAndAFieldAsItsBox) {
  open("LayerBankModify");
  EXPECT_EQ(text("image_last"), "");
  context().boxes.box.showDefaultUI("sure?", nullptr);
  EXPECT_EQ(text("layer_message_box/Button_sure"), "确定");
}

TEST_F(Drive, AnswersWhatItCannotDoWithAnError) {
  // Among these are an empty line, an unknown command, missing arguments, a step that is no number
  // and a negative one.
  for (const char* line : {"", "fly", "tap", "tap nowhere", "step soon", "step -1", "key home",
                           "host onNothing", "drag all/list 1"}) {
    EXPECT_THAT(run(line), testing::StartsWith(R"({"ok":false,"error":)")) << line;
  }
  // Refused commands must not count as errors of the app itself.
  EXPECT_THAT(run("stats"), HasSubstr(R"("errors":0,"missing":0,"exited":false)"));
}

TEST_F(Drive, TimeHoldsForARequestThatFollowsASilentOne) {
  TcpListener silent(app().network, 0);
  driver().holdLimit = 1;
  // This request gets no reply, and the frame after it passes without one. The second request must
  // still be answered within its own single frame.
  app().http->send({.url = fmt::format("http://127.0.0.1:{}/", silent.port())}, [](auto&) {});
  driver().frame();

  bool answered = false;
  app().http->send({.url = configUrls.front()}, [&](auto& reply) { answered = reply.ok(); });
  driver().frame();
  EXPECT_TRUE(answered);
}

TEST_F(Drive, WritesPictures) {
  // The space in the name checks that the command takes the rest of the line as one path.
  EXPECT_EQ(run("shot " + (dataDir / "a shot.png").string()), R"({"ok":true})");
  EXPECT_THAT(readFile(dataDir / "a shot.png").value_or(""), testing::StartsWith("\x89PNG"));
  EXPECT_EQ(PartialScreenshotSave(context(), "test", *driver().find("all/qr")),
            dataDir / "test.png");
}

}  // namespace
}  // namespace pemo
