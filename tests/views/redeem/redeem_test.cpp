/*
 * Exercises the exchange screen from the typed code to the coins in the bank. A helper types the
 * code and confirms; the request goes over HTTP to the sandbox, which credits the account and
 * replies with what the tips pop-up puts into words. Some tests put a canned reply in place of the
 * sandbox's, and one holds the sandbox's jobs so that the answer misses its time. Confirms are
 * limited to one a second, hence the steps between them.
 */
#include "sandbox/features/redeem.h"

#include <cmath>

#include "engine/widgets/label.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

const std::string kCode{sandbox::Redeem::kCodes[0].text};

class RedeemCode : public WorldTest {
 protected:
  // With 12.30 on the clock the step is 1.05 - 0.30 = 0.75, which lands on 13.05.
  void SetUp() override {
    toHall();
    // Opens early in a second of the wall clock, so that the first confirm falls within it.
    step(1.05 - std::fmod(clock.elapsed(), 1.0));
    open("LayerExchange");
  }

  void redeem(std::string_view code) {
    fill("image_enter_bg", code);
    tap("button_sure");
  }
  /// In place of the sandbox's answer.
  void answer(std::string body) {
    sandbox.web.route("/exchange", [body](const sandbox::HttpServer::Request&) {
      return sandbox::HttpServer::Reply{.body = body, .contentType = "application/json"};
    });
  }
};

TEST_F(RedeemCode, OneConfirmASecondAndNoneWithoutACode) {
  redeem("ABC");
  EXPECT_EQ(toast(), "请勿频繁操作");
  step(2);
  redeem("");
  EXPECT_EQ(toast(), "请输入兑换码");
  step(2);
  redeem("ABC");
  untilVisible("layer_exchange_tips");
}

TEST_F(RedeemCode, ACodeGoesIntoTheBank) {
  const std::uint64_t banked = account().role.bank_money;
  // The field keeps ten characters of the twelve typed.
  fill("image_enter_bg", "ABCDEFGHIJKL");
  EXPECT_EQ(text("image_enter_bg/edit"), "ABCDEFGHIJ");
  step(1);
  redeem(kCode);
  EXPECT_EQ(text("image_enter_bg/edit"), "");
  untilVisible("layer_exchange_tips");
  settle();
  EXPECT_EQ(text("layer_exchange_tips/Text_1"), "成功兑换50000金币");
  EXPECT_EQ(text("Text_2"), "提示：兑换成功后直接存入银行");
  EXPECT_EQ(context().user.getRoleInfo().bank_money, banked + 50'000);
  tap("Button_1");

  step(1);
  redeem(kCode);
  untilVisible("layer_exchange_tips");
  EXPECT_EQ(text("layer_exchange_tips/Text_1"), "提示：兑换码已被使用，或无效兑换码");
  EXPECT_EQ(driver().find("layer_exchange_tips/Text_1")->as<Label>().style().color,
            (Color{255, 0, 0}));
}

TEST_F(RedeemCode, ACodeThatTheClientHeardFailIsNotUsedUp) {
  const std::uint64_t banked = account().role.bank_money;
  // The game server's thread is too busy to take the job in time.
  sandbox.webJobs.patience = std::chrono::milliseconds(50);
  sandbox.webJobs.faults.held = true;
  step(1);
  redeem(kCode);
  EXPECT_EQ(toast(), "兑换失败，请稍后再试");
  sandbox.webJobs.faults.held = false;
  // With the hold gone the jobs can run again, so an unchanged balance shows that this one was
  // dropped and not merely delayed.
  step(1);
  EXPECT_EQ(account().role.bank_money, banked);
  EXPECT_TRUE(std::ranges::any_of(sandbox.log.history(), [this](const std::string& line) {
    return line.starts_with(
        fmt::format("Dropped a web request to /exchange for user {}", account().role.id));
  }));

  redeem(kCode);
  untilVisible("layer_exchange_tips");
  EXPECT_EQ(text("layer_exchange_tips/Text_1"), "成功兑换50000金币");
  EXPECT_EQ(account().role.bank_money, banked + 50'000);
}

TEST_F(RedeemCode, AScoreThatIsNoNumberIsLeftOut) {
  // A string, a negative number, an object and null are all refused as an amount, and the sentence
  // is then shown without one.
  for (const char* score : {R"("5万")", "-3", R"({"a": 1})", "null"}) {
    answer(fmt::format(R"({{"message_id": 15, "code": 1, "message": "", "data": {{"score": {}}}}})",
                       score));
    step(1);
    redeem("ANY");
    untilVisible("layer_exchange_tips");
    EXPECT_EQ(text("layer_exchange_tips/Text_1"), "成功兑换金币") << score;
    tap("layer_exchange_tips/Button_1");
  }
}

TEST_F(RedeemCode, AFailedRequestIsNoReasonToStop) {
  // A server error must leave the screen open for another try.
  sandbox.web.route("/exchange", [](const sandbox::HttpServer::Request&) {
    return sandbox::HttpServer::Reply{.status = 500};
  });
  step(1);
  redeem("ANY");
  EXPECT_EQ(toast(), "兑换失败，请稍后再试");
  EXPECT_TRUE(isVisible("layer_exchange"));
  EXPECT_FALSE(app().hasExited());
}

}  // namespace
}  // namespace pemo
