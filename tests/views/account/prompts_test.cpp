#include "protocol/records/account.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

class AccountPrompts : public WorldTest {
 protected:
  void SetUp() override { toHall(); }
};

TEST_F(AccountPrompts, OnlyTheCloseButtonGoesOnWithTheChain) {
  for (const auto& [button, goesOn] :
       {std::pair{"Button_close", true}, {"Button_chongzhi", false}, {"Button_reg", false}}) {
    bool wentOn = false;
    context().ui.popUp("Layer_reg_giveAwayCoinsGame", uiac::ac3, [&] { wentOn = true; });
    settle();
    tap(fmt::format("layer_reg_giveAwayCoinsGame/{}", button));
    EXPECT_FALSE(isVisible("layer_reg_giveAwayCoinsGame"));
    EXPECT_EQ(wentOn, goesOn) << button;
  }
  EXPECT_TRUE(isVisible("layer_hall_upgrade_account"));
}

TEST_F(AccountPrompts, TheUpgradeChecksItsFormInOrder) {
  open("LayerGuestBinding");
  tap("Button_shengji");
  open("LayerHallUpgradeAccount");
  const std::string banned = "admin123";
  const std::array<std::string_view, 3> cases[] = {
      {"12345", "abc", "请输入6~25个字符帐号"},
      {banned, "abc", "请输入6~25个字符密码"},
      {banned, "abc_123", "密码必须由字母或数字组成！"},
      {banned, "abc123", "输入的帐号包含敏感字,请重新输入!"},
      {"13900000000", "abc123", "请输入验证码!"}};
  for (const auto& [account, password, said] : cases) {
    fill("Image_5", account);
    fill("Image_5_0", password);
    tap("layer_hall_upgrade_account/Button_1_0");
    EXPECT_EQ(confirmTip(), said);
  }
  EXPECT_THAT(server().received<req_update_account>(), testing::IsEmpty());
}

}  // namespace
}  // namespace pemo
