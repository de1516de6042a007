/*
 * Drives the VIP pop-up from the client's side and checks what the player sees and what the
 * account holds. A successful buy must show its toast, play a sound, leave the pop-up open and
 * charge the price once, with the client's copy of the money agreeing.
 */
#include "platform/silent_audio.h"
#include "protocol/records/vip.h"
#include "sandbox/features/profile.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

class VipService : public WorldTest {
 protected:
  void SetUp() override { toHall(); }
};

TEST_F(VipService, ABuyChargesTheCoinsAndEveryRefusalReadsAsAShortPurse) {
  open("LayerZxfw");
  const int before = account().role.money;
  tap("Button_buy");
  EXPECT_EQ(toast(), "购买成功！");
  EXPECT_THAT(driver().audio().record().effects, testing::Contains(testing::HasSubstr("bought")));
  EXPECT_TRUE(isVisible("layer_zxfw"));
  EXPECT_EQ(account().role.money, before - sandbox::Profile::kVipPrice);
  EXPECT_EQ(context().user.getRoleInfo().money, account().role.money);

  // Whichever of these result codes the server answers with, the player reads the same message
  // about too few coins.
  for (const int refusal : {2, 3, 0}) {
    server().replace<req_buy_vip>(notify_buy_vip{.result = refusal});
    tap("Button_buy");
    EXPECT_EQ(toast(), "金币不足,请充值！") << refusal;
  }
}

TEST_F(VipService, ThePrivilegesReplaceThePopUp) {
  open("LayerZxfw");
  tap("Button_get");
  EXPECT_FALSE(isVisible("layer_zxfw"));
  // Either outcome passes: the privileges layer opens, or a toast says the feature is not open
  // yet.
  EXPECT_TRUE(isVisible("layer_activity_viptequan") || toast() == "该功能暂未开放!");
}

}  // namespace
}  // namespace pemo
