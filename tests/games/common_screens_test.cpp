/*
 * Drives the screens that games have in common by tapping named nodes at a table, then compares
 * texts, components and services with what the taps should have caused. The rules, settings, table
 * change and exit lie behind Button_More, which stays open while they come and go, so one test can
 * tap several of its buttons in a row. What is fixed when a game is created, such as its package
 * or the debug panel, is tested by closing the current game, changing the setup and entering
 * again.
 */
#include "games/framework/ui_debug_base.h"
#include "games/framework/ui_game_rule.h"
#include "games/framework/ui_game_setting.h"
#include "games/game_mgr.h"
#include "services/audio/audio_mgr.h"
#include "tests/games/table_fixture.h"

namespace pemo {
namespace {

using CommonScreens = TableTest;

TEST_F(CommonScreens, TheRulesTurnByArrowAndBySwipe) {
  tap("Button_More");
  tap("Button_Rule");
  tap("Button_Left");
  EXPECT_EQ(text("Text_Page"), "1/6");
  driver().drag("PageView_Rule", {-500, 0});
  settle();
  EXPECT_EQ(text("Text_Page"), "2/6");
  // One tap more than needed: from page 2 four taps reach page 6, and the fifth must neither wrap
  // round nor run past the end.
  for (int taps = 0; taps < 5; ++taps) tap("Button_Right");
  EXPECT_EQ(text("Text_Page"), "6/6");
  tap("Button_Left");
  EXPECT_EQ(game.COM<UIGameRule>().getCurPage(), 5);

  tap("Button_Close");
  settle();
  EXPECT_FALSE(game.hasCOM<UIGameRule>());
  tap("Panel_More");
  EXPECT_FALSE(isVisible("Button_Rule"));
}

TEST_F(CommonScreens, TheSettingsSwitchTheSound) {
  // Stored before the settings open, so that the version they show can be compared with it.
  context().store.setString("local_small_version", "1.2.3");
  tap("Button_More");
  tap("Button_Options");
  EXPECT_EQ(text("Text_ver"), "1.2.3");
  EXPECT_EQ(text("Text_account"), account().role.nickname);
  tap("CheckBox_music");
  EXPECT_FALSE(context().audio.getMscIsOpen());
  EXPECT_TRUE(context().audio.getEffectIsOpen());
  tap("CheckBox_effect");
  EXPECT_FALSE(context().audio.getEffectIsOpen());

  driver().tapAt({1300, 20});
  step(1);
  EXPECT_FALSE(game.hasCOM<UIGameSetting>());
}

TEST_F(CommonScreens, AGameMayBringItsOwnLayoutsAndClasses) {
  struct UISetting final : UIGameSetting {
    using UIGameSetting::UIGameSetting;
  };
  struct OwnWays final : GameBase {
    using GameBase::GameBase;
    GamePackage package() const override { return {.UISetting = component<UISetting>}; }
    void onCreate() override { loadGameTop(); }
  };
  context().games.closeGame();
  context().games.add<OwnWays>("dn");
  enterRoom(*this, 121);
  // The entered game is looked up afresh, since closeGame has ended the one that the test began
  // with.
  const auto& own = dynamic_cast<GameBase&>(context().games.getCurGame());

  tap("Button_More");
  tap("Button_Rule");
  EXPECT_TRUE(isVisible("Text_OwnRule"));
  tap("Button_Close");
  EXPECT_FALSE(own.hasCOM<UIGameRule>());
  tap("Button_Options");
  EXPECT_EQ(own.COM<UISetting>().getRoot().zOrder(), 10000);
}

TEST_F(CommonScreens, ChangesTheTableUnlessRefused) {
  // A copy, so that it still holds the old table's ID after the change.
  const auto first = context().games.getServerRoomID();
  tap("Button_More");
  rooms(*this).script.refusesChange = true;
  tap("Button_Change");
  EXPECT_EQ(toast(), "换桌失败");
  rooms(*this).script.refusesChange = false;
  tap("Button_Change");
  EXPECT_NE(context().games.getServerRoomID(), first);
}

TEST_F(CommonScreens, TheExitAsksOnlyDuringARound) {
  data.getSelfPlayer()->setInGame(true);
  tap("Button_More");
  tap("Button_Exit");
  tap("Button_cancle");
  ASSERT_TRUE(context().games.isInRoom());

  // Clears the mark of a running round set above, after which the same button leaves at once
  // instead of asking.
  data.resetGameData();
  tap("Button_Exit");
  EXPECT_FALSE(context().games.isInRoom());
}

TEST_F(CommonScreens, TheWaitEndsWithItsTimeOrWithAReadyPlayer) {
  int readies = 0;
  game.on<game_event::onGameReady>([&] { ++readies; });
  game.loadGameWait(2);
  // Shifts the readings to 0.35, 0.65, 0.95 and 1.25 seconds, away from the moments at which the
  // dots may change. The further second below then passes the limit of 2.
  step(0.05);
  for (const char* dots : {"", ".", "..", ""}) {
    step(0.3);
    EXPECT_EQ(text("Text_Time"), dots);
  }
  step(1);
  EXPECT_EQ(readies, 1);
  EXPECT_FALSE(isVisible("Text_Time"));

  // Without a time the wait has no end of its own: five seconds leave the count at 1, and the
  // player's own prepare notice raises it to 2.
  game.loadGameWait();
  step(5);
  EXPECT_EQ(readies, 1);
  push(notify_role_prepare{.role_id = account().role.id});
  EXPECT_EQ(readies, 2);
  EXPECT_FALSE(isVisible("Text_Time"));
}

TEST_F(CommonScreens, TheDebugPanelExistsOnlyForDevelopers) {
  EXPECT_FALSE(game.hasCOM<UIDebugBase>());
  context().games.closeGame();
  // Must be set before the table is entered, as the panel is looked up right after entering.
  app().settings.flags.GAME_DEBUG = true;
  auto& panel = seat_game::enter(*this).COM<UIDebugBase>();
  EXPECT_EQ(text("Text_Room_ID"), context().games.getServerRoomID());

  panel.addPlayer(3);
  EXPECT_EQ(text("COMHead_3/Text_Name"), "玩家3");
  EXPECT_EQ(text("COMHead_3/Text_RoleID"), "3");

  const auto before = account().role.money;
  tap("Button_Reload");
  tap("Button_GM");
  fill("TextField_2", "500");
  tap("Button_ReqGM");
  EXPECT_EQ(account().role.money, before + 500);
  tap("Button_Reconnect");
  EXPECT_EQ(server().received<req_enter_room_with_room_id>().size(), 1u);
  tap("Button_Hide");
  EXPECT_FALSE(isVisible("Button_GM"));
}

}  // namespace
}  // namespace pemo
