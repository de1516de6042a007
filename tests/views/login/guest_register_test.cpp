/*
 * Checks registering as a guest: the account that the server makes is signed in at once, while a
 * refusal shows the server's message. The fixture opens the form, and each test presses its
 * button.
 */
#include "protocol/records/account.h"
#include "protocol/records/login.h"
#include "services/session/request_check.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

class GuestRegister : public WorldTest {
 protected:
  void SetUp() override {
    toLogin();
    open("LayerGuestRegister");
  }
};

TEST_F(GuestRegister, SignsInWithTheAccountThatTheServerMade) {
  tap("layer_guest_register/Button_1_0");
  const auto logins = server().received<req_login>();
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].login_type, 2);
  EXPECT_EQ(logins[0].username, sandbox.accounts.all().back().username);
}

TEST_F(GuestRegister, ShowsARefusalAndEndsTheAppOnlyForABan) {
  // The ban comes last because it ends the app. Both refusals carry the same message, so the code
  // alone decides.
  for (const common_result code : {common_result::common_failed, kBanned}) {
    server().replace<req_add_guest>(nodify_add_guest{.code = code, .message = "暂停注册"});
    tap("layer_guest_register/Button_1_0");
    EXPECT_EQ(confirmTip(), "暂停注册");
    EXPECT_EQ(app().hasExited(), code == kBanned);
  }
}

}  // namespace
}  // namespace pemo
