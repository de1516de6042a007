#include "protocol/records/blind_box.h"

#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "sandbox/features/activities.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kMain = "layer_SurpBlindBoxMain";
constexpr std::string_view kClaim = "layer_SurpBlindBoxAct";
constexpr std::string_view kResult = "layer_SurpBlindBoxRusult";

class BlindBox : public WorldTest {
 protected:
  void SetUp() override {
    sandbox.feature<sandbox::Activities>().openAll();
    toHall();  // It greets the player with the box's claim page, which this closes.
  }

  std::size_t pagesOf(std::string_view layer) {
    std::size_t count = 0;
    for (const Node* child : context().ui.getCurScene().children()) count += child->name() == layer;
    return count;
  }
  /// The rows' texts, top first.
  std::vector<std::string> rows(std::string_view column = "Text_cell_name") {
    std::vector<std::pair<float, std::string>> shown;
    for (const Node* row : context()
                               .ui.getLayerByName(kMain)
                               ->findNode<ScrollView>("ListView_rank")
                               .content()
                               .children()) {
      shown.emplace_back(row->position().y, row->findNode<Label>(column).text());
    }
    std::ranges::sort(shown, std::greater{});
    std::vector<std::string> texts;
    for (auto& [y, text] : shown) texts.push_back(std::move(text));
    return texts;
  }
  std::size_t photos() {
    return std::ranges::count_if(phone.calls,
                                 [](const auto& c) { return c.starts_with("savePhoto"); });
  }
};

TEST_F(BlindBox, TheMainPageShowsTheEventTheWaitingBoxAndMaskedWinners) {
  open("layer_SurpBlindBoxMain");
  EXPECT_THAT(text("dateTxt"), testing::MatchesRegex(".*年.*月.*日[0-9][0-9]:[0-9][0-9]至.*"));
  EXPECT_TRUE(isVisible("Node_getGold"));
  ASSERT_THAT(rows(), SizeIs(10));
  EXPECT_EQ(rows().front(), "清*明月");
  EXPECT_EQ(rows()[5], "l*******ar");  // lucky_star

  server().push(notify_manghe_record{{"\xff\xfe张三丰李四", UINT64_MAX, {2024, 3, 5, 8, 7, 9}}});
  settle();
  ASSERT_THAT(rows(), SizeIs(11));
  EXPECT_THAT(rows().front(), testing::EndsWith("李四"));
  EXPECT_EQ(rows("Text_cell_wealth").front(), "");  // Beyond any amount the server pays.
  EXPECT_EQ(rows("Text_cell_time").front(), "2024-3-5 08:07");
}

TEST_F(BlindBox, TheTickerHoldsTwentyWinners) {
  std::vector<manghe_record> many(10'000, {"玩家", 125'000, {}});
  server().replace<req_manghe_info>(notify_manghe_info{.is_open = 1, .record_list = many});
  open("layer_SurpBlindBoxMain");
  EXPECT_THAT(rows(), SizeIs(20));
  EXPECT_EQ(rows("Text_cell_wealth").front(), "12.50万");
  server().push(notify_manghe_record{{"新人", 120'000, {}}});
  settle();
  EXPECT_THAT(rows(), SizeIs(20));
  EXPECT_EQ(rows().front(), "新人");
  EXPECT_EQ(rows("Text_cell_wealth").front(), "12万");
}

TEST_F(BlindBox, TheMainPageLeadsToTheClaimPage) {
  server().replace<req_manghe_info>(notify_manghe_info{.is_open = 1});
  open("layer_SurpBlindBoxMain");
  EXPECT_FALSE(isVisible("Node_getGold"));
  tap("Button_hdgz");
  tap("layer_SurpBlindBoxRule/closeBtn");
  tap("Button_ljlq");
  EXPECT_TRUE(isOpen(kClaim));
  EXPECT_FALSE(isOpen(kMain));
}

TEST_F(BlindBox, AClaimIsSentOnceAndOpensTheBox) {
  open("layer_SurpBlindBoxMain");
  // The hall hears that a box waits, and brings up its claim page.
  ASSERT_TRUE(isOpen(kClaim));
  server().replaceWithSilence<req_manghe_getreward>();
  tap("Button_get");
  driver().tap("Button_get");  // Before the reply: sends nothing.
  EXPECT_THAT(server().received<req_manghe_getreward>(), SizeIs(1));
  server().push(notify_manghe_getreward{.result = 0, .get_money = 28'888});
  settle();
  EXPECT_FALSE(isVisible("Button_get"));
  EXPECT_EQ(text("Node_get/money"), "28888");
  // A late refusal does not stop a box that opens.
  server().push(notify_manghe_getreward{.result = -2});
  step(3);
  EXPECT_FALSE(isOpen(kClaim));
  ASSERT_TRUE(isOpen(kResult));
  EXPECT_EQ(text("Text_money"), "28888金币");
  tap("ljlq");
  EXPECT_EQ(toast(), "领取成功，奖励已发往您的邮件。");
  EXPECT_FALSE(isOpen(kResult));
}

TEST_F(BlindBox, EveryRefusalClosesTheClaimPageWithoutAResult) {
  const std::vector<std::pair<int, std::string>> cases{{-2, "没有可领的奖励"},
                                                       {-3, "活动已结束"},
                                                       {-4, "代理不能参加该活动"},
                                                       {-9, "未知错误，请联系客服"}};
  for (const auto& [result, said] : cases) {
    server().replace<req_manghe_getreward>(notify_manghe_getreward{.result = result});
    open("layer_SurpBlindBoxAct");
    tap("Button_get");
    EXPECT_EQ(toast(), said);
    step(2);
    EXPECT_FALSE(isOpen(kClaim)) << result;
    EXPECT_FALSE(isOpen(kResult)) << result;
  }
}

TEST_F(BlindBox, ClosingWhileTheBoxOpensShowsOneResult) {
  server().replace<req_manghe_getreward>(notify_manghe_getreward{.result = 0, .get_money = 1});
  open("layer_SurpBlindBoxAct");
  tap("Button_get");
  step(1.72);  // The close animation outlasts the opening.
  driver().tap("closeBtn");
  step(2);
  EXPECT_EQ(pagesOf(kResult), 1u);
  EXPECT_FALSE(isOpen(kClaim));
}

TEST_F(BlindBox, ClosingWithoutAClaimShowsNoResult) {
  open("layer_SurpBlindBoxAct");
  tap("closeBtn");
  step(1);
  EXPECT_FALSE(isOpen(kClaim));
  EXPECT_FALSE(isOpen(kResult));
  EXPECT_THAT(server().received<req_manghe_getreward>(), IsEmpty());
}

TEST_F(BlindBox, ANewBoxOpensOneClaimPageAndNoneOverTheMainPage) {
  server().push(notify_get_manghe{});
  settle();
  server().push(notify_get_manghe{});
  settle();
  EXPECT_EQ(pagesOf(kClaim), 1u);
  context().ui.closeLayer(uiac::none);
  server().replace<req_manghe_info>(notify_manghe_info{.is_open = 1});
  open("layer_SurpBlindBoxMain");
  server().push(notify_get_manghe{});
  settle();
  EXPECT_EQ(pagesOf(kClaim), 0u);
}

TEST_F(BlindBox, TheResultPageSavesOnePosterAndTriesAgainAfterARefusal) {
  phone.answers.albumAccepts = false;
  open("layer_SurpBlindBoxRusult");
  tap("ljyq");
  EXPECT_EQ(toast(), "保存失败，请检查相册权限或使用手机截图!");
  step(2);
  phone.answers.albumAccepts = true;
  for (int press = 0; press < 3; ++press) {
    tap("ljyq");
    EXPECT_EQ(toast(), "已保存到手机相册,请前往微信分享。");
    step(2);
  }
  EXPECT_EQ(photos(), 2u);
}

TEST_F(BlindBox, WithoutAShareAddressTheResultPageMakesNoCodeOrPoster) {
  context().settings.SHARE_URL.clear();
  open("layer_SurpBlindBoxRusult");
  EXPECT_TRUE(isVisible("Text_noLink"));
  EXPECT_THAT(context().ui.getLayerByName(kResult)->findNode("Image_qrcodeNode").children(),
              IsEmpty());
  tap("ljyq");
  EXPECT_EQ(toast(), "分享功能暂未就绪，请稍后再试");
  EXPECT_EQ(photos(), 0u);
}

}  // namespace
}  // namespace pemo
