#include "tests/support/bank.h"

#include "sandbox/features/sms.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

class BankJourney : public WorldTest {
 protected:
  void expectBalances(std::string_view carried, std::string_view banked) {
    EXPECT_EQ(text("text_3_own"), carried);
    EXPECT_EQ(text("text_3_total"), banked);
    EXPECT_EQ(text("Text_jinbi"), std::to_string(account().role.money));
  }
};

TEST_F(BankJourney, AGuestUpgradesAndSetsAFirstPassword) {
  toLogin();
  open("LayerGuestRegister");
  tap("layer_guest_register/Button_1_0");
  untilVisible("layer_reg_giveAwayCoins");
  settle();
  tap("Button_reg");

  const std::string number = "13912345678";
  fill("layer_hall_upgrade_account/Image_5", number);
  fill("layer_hall_upgrade_account/Image_5_0", "secret99");
  tap("Button_get");
  fill("Image_5_1", sandbox.feature<sandbox::Sms>().codeOf(number));
  fill("layer_hall_upgrade_account/Image_5", "13900000000");
  tap("layer_hall_upgrade_account/Button_1_0");

  UserData& user = context().user;
  EXPECT_FALSE(user.accounts().getUserData(LoginType::tmp));
  EXPECT_EQ(user.accounts().getUserData(LoginType::normal)->username, number);
  EXPECT_EQ(user.getUserData().account_type, LoginType::normal);
  EXPECT_EQ(user.getUserData().token, account().token);

  open("LayerBankMain");
  fill("image_1_enter_bg", "bank01");
  tap("button_1_set");
  fill("image_2_enter_bg", "bank01");
  tap("button_2_enter");
  EXPECT_TRUE(isVisible("panel_3"));
  expectBalances("15,0000", "0");

  launch();
  signIn(number, "secret99");
}

TEST_F(BankJourney, TheReadyAccountSavesTakesTransfersAndSignsIn) {
  toHall();
  enterBank(*this);
  expectBalances("865,2300", "2500,0000");

  tap("btn_4");
  fill("image_3_enter_bg", "652300");
  tap("button_3_in");
  EXPECT_EQ(confirmTip(), "操作成功");
  expectBalances("800,0000", "2565,2300");

  tap("btn_3");
  fill("image_3_enter_bg", "2300");
  tap("button_3_out");
  EXPECT_EQ(confirmTip(), "操作成功");
  expectBalances("800,2300", "2565,0000");

  tap("btn_5");
  fill("image_4_turn_bg", "100287");
  fill("image_4_gold_bg", "650000");
  tap("button_4_turn");
  EXPECT_EQ(text("text_show_nickname"), "清风明月");
  tap("layer_bank_turn_tip/button_sure");
  EXPECT_EQ(text("layer_bank_confirm/text_show_money"), "65,0000");
  tap("layer_bank_confirm/button_sure");
  expectBalances("800,2300", "2500,0000");
  EXPECT_EQ(sandbox.accounts.byId(100287)->role.bank_money, 650'000u);

  tap("btn_6");
  EXPECT_THAT(driver().tree().dump(), testing::HasSubstr("65,0000"));
  tap("btn_7");
  EXPECT_FALSE(isVisible("text_no"));
  tap("layer_bank_main/btn_close");

  // Its invited friends have made it a VIP, on the sign-in's VIP track.
  open("LayerDaySignIn");
  tap("content2/Button_38_0_0");
  EXPECT_EQ(toast(), "恭喜您获得12000金币！");
  EXPECT_TRUE(isVisible("content2/day_10/img_get"));
  EXPECT_TRUE(isVisible("content2/todaygot"));
  EXPECT_EQ(context().user.getMoney(), 8'014'300);
}

}  // namespace
}  // namespace pemo
