/*
 * Edits the player's profile in the hall: name, sex, signature, head picture and an agent's
 * contacts. Apart from the head, which has its own confirm button, edits are sent when the profile
 * is closed. A refused edit keeps the page open with a message and the field back at its stored
 * value, so a second closeProfile() follows. The tests check the page, the hall and the server's
 * account.
 */
#include "sandbox/features/profile.h"

#include "engine/widgets/check_box.h"
#include "engine/widgets/sprite.h"
#include "protocol/records/role.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::HasSubstr;

class ProfileJourney : public WorldTest {
 protected:
  void openProfile() { tap("layer_hall_main/headClick"); }
  void closeProfile() { tap("layer_player_info_main/btn_close"); }
  /// Lets go of the keyboard.
  void endEdit() { tap("layer_player_info_main/head"); }
  // Covers a single edit: the next one sent is refused and the one after it goes through.
  void refuseNextEdit() { sandbox.feature<sandbox::Profile>().refusals = 1; }
  std::string pictureOf(std::string_view path) {
    return driver().find(path)->as<Sprite>().picturePath();
  }
};

TEST_F(ProfileJourney, APlayerRenamesChangesSexSignatureAndHeadEachAfterARefusal) {
  toHall();
  openProfile();
  // This name is refused for its own sake, without refuseNextEdit(), and so is the first signature
  // below.
  fill("image_name_bg/edit", "幸运🦊");
  endEdit();
  closeProfile();
  EXPECT_EQ(confirmTip(), "昵称修改失败，请换一个昵称");
  EXPECT_EQ(text("image_name_bg/edit"), "快乐玩家");
  fill("image_name_bg/edit", "幸运星");
  endEdit();
  closeProfile();
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_EQ(text("layer_hall_main/Text_nick"), "幸运星");

  openProfile();
  refuseNextEdit();
  tap("checkBox_woman");
  closeProfile();
  EXPECT_EQ(confirmTip(), "性别修改失败，请稍后再试");
  EXPECT_FALSE(driver().find("checkBox_woman")->as<CheckBox>().isSelected());
  tap("checkBox_woman");
  fill("image_sign_bg/edit", "收分找我");
  endEdit();
  closeProfile();
  EXPECT_EQ(confirmTip(), "签名修改失败，请修改后再试");
  // The edits of one closing stand alone: the sex is stored although the signature sent with it
  // was refused.
  EXPECT_EQ(account().role.sex, sex::woman);
  EXPECT_EQ(text("image_sign_bg/edit"), "");
  fill("image_sign_bg/edit", "今天手气不错");
  endEdit();
  closeProfile();
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_EQ(account().role.signature, "今天手气不错");

  openProfile();
  EXPECT_TRUE(driver().find("checkBox_woman")->as<CheckBox>().isSelected());
  EXPECT_EQ(text("image_sign_bg/edit"), "今天手气不错");
  tap("btn_head_upload");
  // Scrolls the list so that row 4 can be tapped.
  driver().drag("ListView_head", {0, 300});
  settle();
  tap("row_4/image_head_102");
  refuseNextEdit();
  tap("btn_confirm");
  EXPECT_EQ(confirmTip(), "头像修改失败，请重新选择");
  tap("row_4/image_head_102");
  tap("btn_confirm");
  EXPECT_FALSE(isVisible("layer_player_info_head"));
  EXPECT_THAT(pictureOf("layer_player_info_main/image_head_bg"), HasSubstr("head_2006"));
  closeProfile();
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_THAT(pictureOf("layer_hall_main/Image_head"), HasSubstr("head_2006"));
}

TEST_F(ProfileJourney, AnAgentFillsTheContactsThatPlayersSee) {
  signIn(sandbox::Accounts::kAgentName);
  // Closes whatever the sign-in left above the hall. The loop ends only when the hall is the
  // current layer, so the hall must lie beneath.
  while (context().ui.getCurLayer()->layerName() != "layer_hall_main")
    context().ui.closeLayer(uiac::none);
  settle();
  openProfile();
  refuseNextEdit();
  fill("image_weixin/edit", "lucky_agent");
  fill("image_qq/edit", "95279527");
  endEdit();
  closeProfile();
  EXPECT_EQ(confirmTip(), "微信号修改失败，请检查后重试");
  EXPECT_EQ(text("image_weixin/edit"), "pemo_agent01");
  // The one refusal fell on the first contact, and the second was stored all the same. The empty
  // default makes a missing entry fail the comparison.
  EXPECT_EQ(account().saved.get("qq", ""), "95279527");

  fill("image_weixin/edit", "lucky_agent");
  endEdit();
  closeProfile();
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  // Opened anew, so the fields show stored values and not what was typed.
  openProfile();
  EXPECT_EQ(text("image_weixin/edit"), "lucky_agent");
  EXPECT_EQ(text("image_qq/edit"), "95279527");
}

}  // namespace
}  // namespace pemo
