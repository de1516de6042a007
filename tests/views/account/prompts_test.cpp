#include "protocol/records/account.h"
#include "services/session/user_data.h"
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

TEST_F(AccountPrompts, TheUpgradeSavesTheNumberThatGotTheCode) {
  for (const auto& [number, result] : {std::pair{"13900000001", 1}, {"13900000002", 2}}) {
    server().replace<req_update_account_verify_code>(
        notify_update_account_verify_code{.is_success = result});
    open("LayerHallUpgradeAccount");
    fill("Image_5", number);
    tap("Button_get");
    step(60);
    tap("layer_hall_upgrade_account/Button_1");
  }
  server().replace<req_update_account>(notify_update_account{.is_success = 1});
  open("LayerHallUpgradeAccount");
  fill("Image_5_0", "abc123");
  fill("Image_5_1", "4321");
  tap("Button_1_0");
  EXPECT_EQ(context().user.accounts().getUserData(LoginType::normal)->username, "13900000001");
}

}  // namespace
}  // namespace pemo
