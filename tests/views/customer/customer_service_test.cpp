/*
 * Drives the customer service screen on a simulated phone and checks what it copies, which web
 * page it opens, which tab it shows and when its red dot is lit. The chat status is written
 * straight into the session record, and the screen picks it up as time passes. Phone calls are
 * recorded as text lines, so the tests compare whole commands.
 */
#include "services/config/settings.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"
#include "views/customer/layer_hall_customer_service.h"

namespace pemo {
namespace {

class CustomerService : public WorldTest {
 protected:
  void SetUp() override { toHall(); }
  void setStatus(int code, int status) {
    context().user.getUserData().customerStatus = SessionRecord::CustomerStatus{code, status};
  }
};

TEST_F(CustomerService, CopiesTheIdAndOpensTheServicePageFromBothButtons) {
  const std::string id = std::to_string(context().user.getRoleID());
  open("Layer_hall_customer_service");
  EXPECT_EQ(text("txt_id"), id);
  tap("Button_9");
  EXPECT_EQ(toast(), "ID：" + id + " 复制成功");
  EXPECT_EQ(phone.answers.clipboard, id);
  // Copying is recorded as a phone call too, and the exact match below allows only the two page
  // openings.
  phone.calls.clear();
  tap("btn_kefu");
  // Switching the tab opens no page by itself, so the two calls belong to btn_kefu and btn_jubao.
  tap("Button_zxkf");
  tap("btn_jubao");
  const std::string call = fmt::format("openWebView {} 1 customer_service",
                                       context().settings.CUSTOMER_SERVICE_URL + "?role_id=" + id);
  EXPECT_THAT(phone.calls, testing::ElementsAre(call, call));
}

TEST_F(CustomerService, TheTabsShowOneContentEach) {
  open("Layer_hall_customer_service");
  EXPECT_TRUE(isVisible("wjbd_layer"));
  tap("Button_zxkf");
  EXPECT_TRUE(isVisible("wyjb_layer"));
  EXPECT_FALSE(isVisible("wjbd_layer"));
  EXPECT_FALSE(driver().isEnabled("Button_zxkf"));
  tap("Button_wjbd");
  EXPECT_TRUE(isVisible("wjbd_layer"));
  EXPECT_TRUE(driver().isEnabled("Button_zxkf"));
}

TEST_F(CustomerService, TheRedDotFollowsTheChatStatus) {
  open("Layer_hall_customer_service");
  EXPECT_FALSE(isVisible("btn_kefu/red"));
  setStatus(2, 0);
  // Nothing is pushed to the screen; a wait of 0.31 s is enough for it to notice the new status.
  step(0.31);
  EXPECT_TRUE(isVisible("btn_kefu/red"));
  for (const auto& [code, status] : {std::pair{2, 1}, {1, 0}}) {
    // The dot is lit again before each case, otherwise a dot left dark by the case before would
    // pass unnoticed.
    setStatus(2, 0);
    step(0.31);
    setStatus(code, status);
    step(0.31);
    EXPECT_FALSE(isVisible("btn_kefu/red")) << code << " " << status;
  }
  tap("Button_1");
  EXPECT_FALSE(isVisible("layer_hall_customer_service"));
}

TEST(CustomerServiceWebView, OpensTheServicePageFullScreenOnAPhoneAndInTheBrowserElsewhere) {
  for (const auto& [profile, opener] :
       {std::pair{Profile::android, "openWebView"}, {Profile::desktop, "openURL"}}) {
    World world({.profile = profile});
    world.toHall();
    world.open("Layer_hall_customer_service");
    // The cast to a reference throws if another layer is on top, so a wrong screen can't go on to
    // the checks.
    auto& screen = dynamic_cast<Layer_hall_customer_service&>(*world.context().ui.getCurLayer());
    world.phone.calls.clear();
    screen.addWebView(true);
    const std::string page = world.context().settings.CUSTOMER_SERVICE_URL +
                             "?role_id=" + std::to_string(world.context().user.getRoleID());
    ASSERT_EQ(world.phone.calls.size(), 1);
    EXPECT_THAT(world.phone.calls[0], testing::StartsWith(fmt::format("{} {}", opener, page)));
    // Taking the web view away must leave the screen underneath open.
    screen.addWebView(false);
    EXPECT_TRUE(world.isVisible("layer_hall_customer_service"));
    EXPECT_THAT(world.faults(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace pemo
