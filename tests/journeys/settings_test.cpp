/*
 * Checks what the settings, the login and a purchase leave behind: switches that outlast a
 * restart, an account that signs in again, and a VIP status that several screens must agree on.
 * Tests begin in the hall and work through the screens, then read the recorded audio, the store or
 * the server's account. Screens are closed again along the way so that the next button of the hall
 * can be reached.
 */
#include "platform/key_value_store.h"
#include "platform/silent_audio.h"
#include "sandbox/features/profile.h"
#include "sandbox/vip_time.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SettingsJourney : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  void openSettings() { tap("layer_hall_main/btn_set"); }
  const SilentAudio::Record& audio() { return driver().audio().record(); }

  /// Quits and starts again; the saved account signs in by itself.
  void restart() {
    launch();
    toHall();
  }
};

TEST_F(SettingsJourney, MusicAndSoundStaySwitchedOffAcrossARestart) {
  openSettings();
  tap("CheckBox_music");
  tap("CheckBox_effect");
  EXPECT_TRUE(audio().musicPaused);
  tap("layer_hall_setting/Button_close");
  // Drops what was played so far, so the list below can only hold a sound made by the mail button.
  driver().audio().forgetEffects();
  tap("layer_hall_main/btn_mail");
  EXPECT_THAT(audio().effects, testing::IsEmpty());

  restart();
  openSettings();
  EXPECT_TRUE(isVisible("off_music"));
  EXPECT_TRUE(isVisible("off_effect"));
  // With music off from the start no track is begun at all, whereas switching it off in play only
  // pauses the track.
  EXPECT_EQ(audio().music, "");
  tap("CheckBox_music");
  tap("CheckBox_effect");
  EXPECT_THAT(audio().music, HasSubstr("bg_hall"));
  EXPECT_FALSE(audio().musicPaused);
  EXPECT_EQ(context().store.getInteger("AudioSound"), 1);
  EXPECT_EQ(context().store.getInteger("AudioEffect"), 1);
  tap("layer_hall_setting/Button_close");
  EXPECT_THAT(audio().effects, Contains(HasSubstr("sound_click")));
}

TEST_F(SettingsJourney, AfterARestartTheHallAnswersAndAnotherAccountMaySignIn) {
  restart();
  EXPECT_EQ(account().username, sandbox::Accounts::kReadyName);
  openSettings();
  EXPECT_TRUE(isVisible("layer_hall_setting"));

  // Launches without restart(), which would go on to the hall with the saved account; here another
  // one signs in instead.
  launch();
  signIn(sandbox::Accounts::kAgentName);
  EXPECT_EQ(account().username, sandbox::Accounts::kAgentName);
  EXPECT_EQ(context().user.getRoleInfo().nickname, "金牌代理");
}

TEST_F(SettingsJourney, APlayerLogsOutAndBackIn) {
  openSettings();
  tap("Button_logout");
  until([this] { return isVisible("layer_login_main"); }, 5, "the login screen");
  EXPECT_EQ(context().user.getRoleID(), 0);
  EXPECT_FALSE(isVisible("layer_hall_main"));

  tap("layer_login_main/Button_1_0");
  // Only the password is typed, since the form already holds the name of the last login.
  fill("layer_login/Image_5_0/edit", std::string(sandbox::Accounts::kReadyPassword));
  tap("layer_login/Button_1_0");
  until([this] { return context().ui.getCurScene().name() == SceneHall; }, 20, "the hall");
  EXPECT_EQ(context().user.getRoleInfo().nickname, "快乐玩家");
}

TEST_F(SettingsJourney, AVipBoughtFromTheSignInPageIsAVipEverywhereUntilItRunsOut) {
  // Ends any VIP time first, so the question, the price and the new status all come from the
  // purchase below.
  sandbox::VipTime::end(account(), clock);
  const int before = account().role.money;
  tap("layer_hall_main/Button_sign");
  tap("selectBtn2");
  // For a player who is no VIP this button leads to the purchase; once the VIP is bought, the same
  // button pays the 12000 coins.
  tap("content2/Button_38_0_0");
  tap("Button_sure");
  EXPECT_TRUE(isVisible("layer_zxfw"));
  tap("Button_buy");
  EXPECT_EQ(toast(), "购买成功！");
  EXPECT_EQ(account().role.money, before - sandbox::Profile::kVipPrice);
  tap("layer_zxfw/Button_close");
  EXPECT_FALSE(isVisible("layer_zxfw"));

  // The sign-in, the relief and the VIP page all take the player for one now.
  tap("layer_hall_main/Button_sign");
  tap("content2/Button_38_0_0");
  EXPECT_EQ(toast(), "恭喜您获得12000金币！");
  tap("layer_daySignIn/closeBtn");
  account().role.money = 1'000;
  open("LayerRelieve");
  // A VIP may draw twice; without the status the second draw leads to the purchase question, as
  // shown further down.
  for (int draw = 0; draw < 2; ++draw) {
    tap("getBtn");
    EXPECT_EQ(toast(), "恭喜您获得5000金币！") << draw;
    // Both draws show the same text, so the first toast has to fade before the second can prove
    // anything.
    step(2);
  }
  tap("layer_relieve/closeBtn");
  open("LayerActivityViptequan");
  // Rules out the texts for a player who never was a VIP and for one whose time is up, without
  // relying on the wording for a running one.
  EXPECT_NE(text("txt_dayfinal"), "您还不是尊享用户");
  EXPECT_NE(text("txt_dayfinal"), "您的VIP已过期");
  tap("layer_activity_viptequan/button_close");

  // Once its time has run out, the player is no VIP for any of them.
  clock.advance(sandbox::Profile::kVipSeconds);
  account().role.money = 1'000;
  open("LayerRelieve");
  tap("getBtn");
  EXPECT_EQ(toast(), "恭喜您获得5000金币！");
  step(2);
  // The first draw is paid without VIP status as well, so it takes the second to tell the two
  // kinds of player apart.
  tap("getBtn");
  EXPECT_EQ(text("Text_cont"), "您还不是尊享用户，是否成为尊享用户呢？");
  // Agreeing opens the purchase page, which is then closed without buying, so the player is still
  // no VIP for the checks that follow.
  tap("Button_sure");
  tap("layer_zxfw/Button_close");
  tap("layer_relieve/closeBtn");
  open("LayerActivityViptequan");
  EXPECT_EQ(text("txt_dayfinal"), "您的VIP已过期");
  tap("layer_activity_viptequan/button_close");
  tap("layer_hall_main/Button_sign");
  tap("selectBtn2");
  tap("content2/Button_38_0_0");
  EXPECT_EQ(text("Text_cont"), "您还不是尊享用户，是否成为尊享用户呢？");
}

TEST_F(SettingsJourney, TheDownloadPageIsSavedToTheAlbum) {
  tap("layer_hall_main/btn_homepage");
  tap("urlBtn");
  EXPECT_EQ(toast(), "已保存到相册");
  // The phone records its calls as text, the name and then the path: "savePhoto /a/b.png" yields
  // "/a/b.png" after the first space. The file must exist and hold something.
  const auto saved = std::ranges::find_if(
      phone.calls, [](const std::string& call) { return call.starts_with("savePhoto "); });
  ASSERT_NE(saved, phone.calls.end());
  EXPECT_TRUE(std::filesystem::file_size(saved->substr(saved->find(' ') + 1)) > 0);
}

}  // namespace
}  // namespace pemo
