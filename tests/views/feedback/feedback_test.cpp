/*
 * Covers two feedback forms that treat empty text differently: one sends it and shows the server's
 * verdict, the other sends nothing.
 */
#include "protocol/records/hall.h"
#include "sandbox/features/tasks.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

using testing::ElementsAre;

class Feedback : public WorldTest {
 protected:
  void SetUp() override { toHall(); }
};

TEST_F(Feedback, TheSuggestionBoxLeavesTheJudgementToTheServer) {
  open("LayerHallSuggest");
  tap("btn_tijiao");
  EXPECT_EQ(confirmTip(), "请填写您的建议后再提交");
  EXPECT_EQ(server().received<req_submit_suggest>().back().content, "");

  // The edit box cuts 320 characters down to 300.
  fill("Image_1", std::string(320, 'a'));
  EXPECT_EQ(text("Image_1/edit").size(), 300);
  fill("Image_1", "多一些老虎机");
  tap("btn_tijiao");
  EXPECT_EQ(confirmTip(), "提交成功，感谢您的宝贵建议！");
  EXPECT_EQ(text("Image_1/edit"), "");
  EXPECT_TRUE(isVisible("layer_hall_complain"));
  // The empty text was received as a request but not stored, so one entry remains.
  EXPECT_THAT(sandbox::Tasks::suggestionsOf(account()), ElementsAre("多一些老虎机"));
}

TEST_F(Feedback, TheOlderFormClosesOnceTheTextIsTaken) {
  open("LayerFeedback");
  tap("Button_fasong");
  EXPECT_TRUE(server().received<req_suggest>().empty());

  // Result 2 keeps the form open with its text, so the next tap sends it again without retyping.
  // Result 1 closes the form.
  server().replace<req_suggest>(notify_suggest{.result = 2});
  fill("image_yahei", "闪退了");
  tap("Button_fasong");
  EXPECT_EQ(confirmTip(), "反馈失败，请稍后尝试！");
  EXPECT_EQ(text("image_yahei/edit"), "闪退了");

  server().replace<req_suggest>(notify_suggest{.result = 1});
  tap("Button_fasong");
  EXPECT_EQ(confirmTip(), "反馈成功，感谢您的建议，祝您游戏愉快！");
  EXPECT_FALSE(isVisible("layer_bug"));
}

}  // namespace
}  // namespace pemo
