/*
 * Plays the beginner's guide once untouched and once with a guest tapping through it, checking its
 * timing, its music and the state it saves.
 */
#include "protocol/records/hall.h"
#include "services/audio/audio_mgr.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::HasSubstr;

class Guide : public WorldTest {
 protected:
  void start() {
    toLogin();
    // Set between the login screen and the sign-in, so the hall is entered with this channel in
    // place.
    context().settings.appChannelID = 1005;
    signIn();
    untilVisible("step1");
  }
  std::string music() { return driver().audio().record().music; }
};

TEST_F(Guide, RunsByItselfAndIsTheOnlyGreeting) {
  start();
  EXPECT_THAT(music(), HasSubstr("xinshou_1"));
  untilVisible("step3", 16);
  const double atShop = clock.elapsed();
  until([this] { return !isVisible("layer_guide"); }, 50);
  // From step3 to the end the guide takes 46 s when nobody touches it.
  EXPECT_NEAR(clock.elapsed() - atShop, 46, 0.2);
  step(1);
  EXPECT_EQ(account().saved.get("newguidestate", 0), 1);
  EXPECT_THAT(music(), HasSubstr("bg_hall"));
  EXPECT_EQ(context().ui.getCurLayer()->layerName(), "layer_hall_main");
}

TEST_F(Guide, WaitsForAGuestWhoLooksAroundAndLeavesTheMusicOff) {
  sandbox.accounts.ready().role.mobile.clear();
  start();
  context().audio.setAudioCfgWithSound(false);
  driver().tap("step1/btn_stip");
  driver().tap("step1/closeBtn");
  untilVisible("step2");
  tap("btn_zc");
  tap("layer_reg_giveAwayCoins/Button_close");
  // Left alone, the guide reached step3 within 16 s. After the guest has looked around, step2 must
  // still be standing after as long.
  step(16);
  for (const std::string page : {"step2", "step3", "step4", "step5"}) {
    ASSERT_TRUE(isVisible(page));
    tap(page + "/closeBtn");
    settle();
  }
  // Five pages are closed, but the state is reported once.
  EXPECT_EQ(server().received<set_newguidestate>().size(), 1u);
  EXPECT_EQ(music(), "");
}

}  // namespace
}  // namespace pemo
