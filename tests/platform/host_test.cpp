#include "base/log.h"
#include "platform/desktop_host.h"
#include "platform/files.h"
#include "platform/host_bridge.h"
#include "platform/key_value_store.h"
#include "platform/scripted_phone.h"
#include "tests/support/poll_until.h"
#include "tests/support/temp_dir.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class Bridge : public testing::Test {
 protected:
  HostBridge on(Profile profile, int appCurVersion = 0) {
    phone.calls.clear();
    return {
        phone, store, log, {profile, appCurVersion, "/data", [this](auto&) { return captures; }}};
  }

  TempDir dir;
  Log log;
  KeyValueStore store{dir / "store.db", log};
  ScriptedPhone phone;
  bool captures = true;
};

TEST_F(Bridge, TheDesktopProfileAsksTheHostOnlyToOpenAddresses) {
  HostBridge bridge = on(Profile::desktop);
  const std::string id = bridge.getDeviceId();
  EXPECT_THAT(id, testing::MatchesRegex("[A-Za-z0-9]{32}0x[0-9a-f]+"));
  EXPECT_EQ(bridge.getDeviceId(), id);
  EXPECT_EQ(store.getString("device_id"), id);
  EXPECT_EQ(bridge.getMobileType(), "windows");
  EXPECT_EQ(bridge.getNetStatus(), NetStatus::wifi);
  EXPECT_EQ(bridge.savePhoto("a.png"), PhotoResult::unavailable);
  EXPECT_FALSE(bridge.getClipText() || bridge.checkQQInstall() || bridge.checkWeChatInstall());
  bridge.copy("text");
  bridge.openWeChat();
  bridge.shareToWeChat(WeChatShare::chat);
  bridge.getInstall(5, {});
  bridge.openWebView("https://a.test", 1);
  EXPECT_THAT(phone.calls, ElementsAre("openURL https://a.test"));
}

TEST_F(Bridge, AFailingHostGivesTheFallbacks) {
  HostBridge bridge = on(Profile::android, 1);
  phone.answers.deviceId = "phone";
  EXPECT_EQ(bridge.getDeviceId(), "phone");
  phone.answers.failing = true;
  const std::string id = bridge.getDeviceId();
  EXPECT_EQ(id, store.getString("device_id"));
  EXPECT_EQ(bridge.getMobileType(), "未知设备");
  EXPECT_EQ(bridge.savePhoto("a.png"), PhotoResult::unavailable);
  EXPECT_FALSE(bridge.getNetStatus());
  EXPECT_THAT(log.history().back(), testing::HasSubstr("getNetStatus"));
}

TEST_F(Bridge, OnlyOneAndroidBuildNamesEmulators) {
  phone.answers.simulator = true;
  EXPECT_EQ(on(Profile::android, 1).getMobileType(), "模拟器");
  EXPECT_EQ(on(Profile::android, 0).getMobileType(), phone.answers.mobileType);
  EXPECT_EQ(on(Profile::ios, 1).getMobileType(), phone.answers.mobileType);
}

TEST_F(Bridge, EachPhoneKnowsTheOtherAppsByItsOwnNames) {
  phone.answers.installedApps = {"com.tencent.mobileqq", "weixin://"};
  EXPECT_EQ(on(Profile::android).checkQQInstall(), true);
  EXPECT_EQ(phone.calls.size(), 2);
  EXPECT_EQ(on(Profile::ios).checkQQInstall(), false);
  EXPECT_EQ(on(Profile::android).checkWeChatInstall(), false);
  EXPECT_EQ(on(Profile::ios).checkWeChatInstall(), true);
}

TEST_F(Bridge, TheScreenIsSharedUnlessSavingItFailed) {
  const std::string save = "savePhoto /data/screenshot.png";
  on(Profile::android).shareScreenToWeChat(WeChatShare::chat);
  EXPECT_THAT(phone.calls, ElementsAre(save, "shareToWeChat 1"));

  phone.answers.albumAccepts = false;
  on(Profile::android).shareScreenToWeChat(WeChatShare::chat);
  EXPECT_THAT(phone.calls, ElementsAre(save));
  on(Profile::ios).shareScreenToWeChat(WeChatShare::chat);
  EXPECT_THAT(phone.calls, ElementsAre(save, "openApp weixin://"));

  captures = false;
  std::optional<PhotoResult> outcome;
  on(Profile::ios).saveScreenToPhoto([&](PhotoResult result) { outcome = result; });
  EXPECT_EQ(outcome, PhotoResult::failed);
  EXPECT_THAT(phone.calls, IsEmpty());
}

TEST_F(Bridge, OnlyWebAddressesAreOpened) {
  HostBridge bridge = on(Profile::android);
  bridge.openURL("file:///etc/passwd");
  bridge.openWebView("--help", 1);
  bridge.openWebView("http://a.test", 2);
  EXPECT_THAT(phone.calls, ElementsAre("openWebView http://a.test 2 default"));
}

TEST(DesktopHost, TheOpenerGetsTheAddressAsOneArgument) {
  const TempDir dir;
  ASSERT_TRUE(writeFileAtomically(dir / "xdg-open", "#!/bin/sh\necho \"$# $1\" > \"$0.got\"\n"));
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  const std::string path = std::getenv("PATH");
  ::setenv("PATH", dir.path().c_str(), 1);
  EXPECT_TRUE(DesktopHost().openURL("http://a.test/?a=$(id)&b=';'"));
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_TRUE(pollUntil(
      [] {}, [&] { return readFile(dir / "xdg-open.got") == "1 http://a.test/?a=$(id)&b=';'\n"; }));
}

TEST(DesktopHost, TheAlbumIsThePicturesFolderAndOverwritesNothing) {
  const TempDir dir;
  const std::string setting = fmt::format("XDG_PICTURES_DIR=\"{}\"\n", (dir / "图片").string());
  ASSERT_TRUE(writeFileAtomically(dir / "user-dirs.dirs", "# Folders\n" + setting));
  ASSERT_TRUE(writeFileAtomically(dir / "test.png", "picture"));
  ::setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  DesktopHost host;
  ::unsetenv("XDG_CONFIG_HOME");

  EXPECT_EQ(host.savePhoto(dir / "test.png"), true);
  EXPECT_EQ(host.savePhoto((dir / "test.png").relative_path()), true);
  EXPECT_EQ(host.savePhoto(dir / "absent.png"), false);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "图片"), {}), 2);
}

}  // namespace
}  // namespace pemo
