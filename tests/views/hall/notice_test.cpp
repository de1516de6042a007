#include "services/config/settings.h"
#include "tests/support/rooms.h"
#include "tests/support/world_test.h"
#include "ui/game_notice_mgr.h"
#include "ui/ui_mgr.h"
#include "views/hall/notice_pieces.h"

namespace pemo {
namespace {

TEST(NoticePieces, ColourTheParametersAndSurviveAnyContent) {
  constexpr Color kRed{255, 0, 0};
  constexpr Color kGreen{0, 255, 0};
  const std::vector<std::string> params{"%n,1/X", "Y"};
  const std::pair<const char*, std::vector<hall::NoticePiece>> cases[] = {
      {"a/%s,2/b", {{"a"}, {"%n,1/X", kGreen}, {"b"}}},
      {"%s, %s", {{"%n,1/X, Y"}}},
      {"5%/%s,9/%d,1/%s,2", {{"5%"}, {"%n,1/X"}, {"Y", kRed}, {"", kGreen}}},
      {"%n%s,/,%", {{"%n%n,1/X"}, {"%"}}},
      {"http://a.test", {{"http://"}, {"a.test"}}},
      {"///", {}},
  };
  for (const auto& [content, pieces] : cases) {
    EXPECT_EQ(hall::noticePieces(content, params), pieces) << content;
  }
}

using Marquee = WorldTest;

TEST_F(Marquee, PlaysByPriorityWithoutInterruptingAndThenHides) {
  toLogin();
  context().settings.DOWNLOAD_URL = "https://a.test/get/%20app,1";
  context().notice.addNotice({"低", 0});
  context().notice.addNotice({"高", 5});
  context().notice.addNotice({"也\n高", 5});

  std::vector<std::string> lines;
  until(
      [&] {
        const std::string line = text("notice_line");
        if (lines.empty() || lines.back() != line) lines.push_back(line);
        return !isVisible("Image_guangbo");
      },
      90);
  EXPECT_THAT(lines, testing::ElementsAre("Pemo电玩唯一官网：https://a.test/get/%20app,1", "高",
                                          "也 高", testing::StartsWith("尊敬的玩家"), "低"));
}

TEST_F(Marquee, KeepsToTheEdgeOverADialogOrAGame) {
  const auto bar = [this] { return driver().find("Image_guangbo")->boundingBox(); };
  toHall();
  const Rect inHall = bar();
  tap("btn_bank");
  const Node& title = *driver().find("layer_bank_main/Text_title");
  EXPECT_GT(bar().y, title.toWorld(title.size().at({0, 1})).y);
  EXPECT_LT(bar().y + bar().height / 2, 750);
  context().ui.closeLayer();
  step(1);
  EXPECT_NEAR(bar().y, inHall.y, 0.1);

  // The top of a portrait game is the screen's left edge.
  enterRoom(*this, 541);
  context().notice.addNotice({"好", 0});
  EXPECT_LT(bar().x + bar().width, 30);
}

}  // namespace
}  // namespace pemo
