/*
 * Checks the hall's settings screen: its sound switches, the account lines and the buttons that
 * depend on the kind of account. Tests prepare the store or the session record first and then open
 * the screen, which fills its labels from them. Switching is judged by the picture shown, the
 * stored number and, for music, the silent audio device.
 */
#include "platform/key_value_store.h"
#include "platform/silent_audio.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"
#include "views/settings/layer_hall_setting.h"

namespace pemo {
namespace {

class HallSettings : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  float centreX(std::string_view path) { return driver().find(path)->getWorldPos().x; }
};

TEST_F(HallSettings, AFirstStartShowsBothSwitchesOnAndStoresThem) {
  open("LayerHallSetting");
  EXPECT_TRUE(isVisible("on_music"));
  EXPECT_FALSE(isVisible("off_music"));
  EXPECT_TRUE(isVisible("on_effect"));
  // No switch was touched yet, so these are the defaults; 1 is stored for on and 2, as below, for
  // off.
  EXPECT_EQ(context().store.getInteger("AudioSound"), 1);
  EXPECT_EQ(context().store.getInteger("AudioEffect"), 1);

  tap("CheckBox_effect");
  EXPECT_TRUE(isVisible("off_effect"));
  EXPECT_FALSE(isVisible("on_effect"));
  EXPECT_EQ(context().store.getInteger("AudioEffect"), 2);
}

TEST_F(HallSettings, MusicSwitchedOffAndOnResumesTheHallsTrack) {
  const SilentAudio::Record& audio = driver().audio().record();
  // Taken before the switching, so that an equal count at the end proves the track was resumed and
  // not started afresh.
  const int starts = audio.musicStarts;
  open("LayerHallSetting");
  tap("CheckBox_music");
  EXPECT_TRUE(audio.musicPaused);
  EXPECT_TRUE(isVisible("off_music"));
  tap("CheckBox_music");
  EXPECT_FALSE(audio.musicPaused);
  EXPECT_THAT(audio.music, testing::HasSubstr("bg_hall"));
  EXPECT_EQ(audio.musicStarts, starts);
  EXPECT_EQ(context().store.getInteger("AudioSound"), 1);
}

TEST_F(HallSettings, ShowsTheAccountWithTheVersionAsStoredAndAMaskedPhone) {
  context().store.setString("local_small_version", "1.0.37");
  open("LayerHallSetting");
  EXPECT_EQ(text("Text_ver"), "1.0.37");
  EXPECT_EQ(text("Text_account"), "快乐玩家");
  EXPECT_EQ(text("Text_account_type_acc_scur"), "正式");
  EXPECT_EQ(text("Text_phone_bind"), "138****8000");
  EXPECT_FALSE(isVisible("Button_upgrade"));
  EXPECT_FALSE(isVisible("Button_phone_bind"));
  EXPECT_NEAR(centreX("Button_logout"), centreX("layer_hall_setting/root_ani"), 1);
}

TEST_F(HallSettings, AGuestMayUpgradeAndHasNoPhone) {
  SessionRecord& session = context().user.getUserData();
  session.account_type = LoginType::tmp;
  session.roleInfo.mobile = "";
  open("LayerHallSetting");
  EXPECT_EQ(text("Text_account_type_acc_scur"), "游客");
  EXPECT_EQ(text("Text_phone_bind"), "未绑定");
  // Without the upgrade button the logout button sits in the middle; for a guest, who has both, it
  // stands to the right.
  EXPECT_GT(centreX("Button_logout"), centreX("layer_hall_setting/root_ani") + 100);
  tap("Button_upgrade");
  EXPECT_TRUE(isVisible("layer_hall_upgrade_account"));
}

TEST_F(HallSettings, TheSecurityLinesNameThePlayerAndWarnOnlyAGuest) {
  SessionRecord& session = context().user.getUserData();
  for (const LoginType type : {LoginType::normal, LoginType::tmp}) {
    session.account_type = type;
    open("LayerHallSetting");
    // The cast to a reference throws std::bad_cast if another kind of layer is current, so the
    // test fails instead of calling into the wrong screen.
    dynamic_cast<LayerHallSetting&>(*context().ui.getCurLayer()).showAccountScurity();
    EXPECT_EQ(text("Text_account_acc_scur"), "快乐玩家");
    EXPECT_EQ(driver().find("Text_tmp_account_tips")->isVisible(), type == LoginType::tmp);
    tap("Button_close");
  }
}

}  // namespace
}  // namespace pemo
