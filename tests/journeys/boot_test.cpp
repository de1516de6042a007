#include <array>

#include "engine/widgets/sprite.h"
#include "sandbox/features/config_service.h"
#include "sandbox/features/mirror.h"
#include "services/config/local_str.h"
#include "services/network/server_list.h"
#include "tests/support/download_tile.h"
#include "tests/support/world_test.h"
#include "ui/boxes/boxes.h"

namespace pemo {
namespace {

using sandbox::Mirror;
using testing::Contains;
using testing::ElementsAre;

class Boot : public WorldTest {
 protected:
  /// The frames that players have most: 16:9, 4:3 and a wide phone.
  static constexpr std::array kFrames{Size{1334, 750}, Size{1024, 768}, Size{2340, 1080}};

  void boot() {
    launch();
    toLogin();
  }

  /// At each of the frames, a launch shows `panel` and its title clear of the logo, and `parts`
  /// inside the panel.
  void expectPanelsClearOfTheLogo(std::string_view panel, std::string_view title,
                                  std::initializer_list<std::string_view> parts) {
    for (const Size frame : kFrames) {
      options.frame = frame;
      launch();
      step(3);
      const Rect box = worldBox(panel);
      const Rect logo = worldBox("logo");
      EXPECT_FALSE(box.intersects(logo)) << panel << " at " << frame.width;
      EXPECT_FALSE(worldBox(title).intersects(logo)) << title << " at " << frame.width;
      for (const std::string_view part : parts) {
        EXPECT_TRUE(holds(box, worldBox(part))) << part << " at " << frame.width;
      }
    }
  }

  std::string hallVersion() { return app().store.getString("local_small_version"); }

  Rect worldBox(std::string_view path) {
    const Node* node = driver().find(path);
    require(node != nullptr, "no {}", path);
    return node->toWorld().bounds(node->localBox());
  }

  static bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains({inner.x + 0.5f, inner.y + 0.5f}) &&
           outer.contains({inner.right() - 0.5f, inner.top() - 0.5f});
  }

  std::string edited(std::string_view resource, std::string_view from, std::string_view to) {
    std::string content = sandbox.files.read(resource).value();
    return content.replace(content.find(from), from.size(), to);
  }

  Mirror& mirror = sandbox.feature<Mirror>();
  sandbox::ConfigService& config = sandbox.feature<sandbox::ConfigService>();
};

TEST_F(Boot, ReachesTheLoginAtOnceThroughTheSecondMirror) {
  launch();
  until([this] { return app().isStarted(); }, 0.3);
  EXPECT_FALSE(isVisible("layer_update"));
  EXPECT_EQ(app().settings.GAME_SER_PORT, server().port());
  EXPECT_EQ(app().settings.HOT_UPDATE_URL, mirror.url(2));
  EXPECT_THAT(mirror.takeRequests(), testing::Each("/mirror2/version.manifest"));
}

TEST_F(Boot, FallsBackToTheCachedDocumentAndThenToThePackagedOne) {
  boot();
  ServerList(app().settings, app().store, app().log).cache({.ipList = {"10.0.0.1", "10.0.0.2"}});
  config.setFault({{.body = "<html>Please sign in to this network</html>"}});
  boot();
  EXPECT_EQ(app().settings.GAME_SER_PORT, server().port());
  EXPECT_THAT(app().settings.GAME_IP_LIST, ElementsAre("10.0.0.2", "10.0.0.1", "127.0.0.1"));

  app().store.setString("gameConfig", "{\"GAME_");
  launch();
  app().settings.flags.SKIP_HOT_UPDATE = true;  // The packaged mirrors are not this sandbox's.
  toLogin();
  EXPECT_EQ(app().settings.GAME_SER_PORT, 17000);
  EXPECT_EQ(app().settings.HOT_UPDATE_URL, "http://127.0.0.1:17080/mirror1/");
}

TEST_F(Boot, ANewerAppVersionBlocksOnlyItsOwnPlatform) {
  config.set("appVersion_android", 1000);
  launch();
  step(20);
  tap("layer_update_tips/Button_sure");
  EXPECT_THAT(phone.calls, Contains("openURL " + sandbox.web.url("/download")));
  EXPECT_FALSE(app().isStarted());
  EXPECT_THAT(mirror.takeRequests(), testing::IsEmpty());

  options.profile = Profile::ios;
  boot();
}

TEST_F(Boot, TheRaceGoesToAMirrorThatAnswersOrElseToTheFirst) {
  config.set("HOT_UPDATE_URLS", Json::Array{mirror.url(1), mirror.url(2), mirror.url(3)});
  mirror.spoil("/mirror2/", Mirror::Fault::silent);
  boot();
  EXPECT_EQ(app().settings.HOT_UPDATE_URL, mirror.url(3));

  phone.answers.deviceId = "tester";
  config.set("baimingdan", Json::Array{"other", "tester"});
  config.set("HOT_UPDATE_URLS_BMD", Json::Array{mirror.url(1), mirror.url(2)});
  launch();
  mirror.spoil("/mirror2/", Mirror::Fault::absent);
  step(7.9);
  EXPECT_FALSE(app().isStarted());
  step(0.5);
  EXPECT_TRUE(app().isStarted());
  EXPECT_EQ(app().settings.HOT_UPDATE_URL, mirror.url(1));
}

TEST_F(Boot, GoesOnAfterThreeFailedChecks) {
  mirror.publish("", "9", {{"../escaped", "x"}});
  boot();
  EXPECT_THAT(mirror.takeRequests(), Contains("/mirror2/project.manifest").Times(3));
  EXPECT_NE(hallVersion(), "9");
}

TEST_F(Boot, AnUpdatedLayoutPictureAndTableAreInUseAfterTheRestart) {
  constexpr const char* kLayout = "res/hall/layout/layer_message_tips.layout";
  constexpr const char* kTexts = "res/config/texts/common.json";
  constexpr const char* kLogo = "res/common/logo.png";  // The first boot has it in its cache.
  mirror.publish("", "9.1",
                 {{kLayout, edited(kLayout, "确定", "好的")},
                  {kTexts, edited(kTexts, "是否退出游戏！", "真的要走吗")},
                  {kLogo, sandbox.files.read("res/common/coin.png").value()},
                  {"res/新 文件#1?.txt", "oddly named"}});
  for (int run = 0; run < 2; ++run) {
    boot();
    EXPECT_EQ(hallVersion(), "9.1");
    EXPECT_EQ(context().texts.get("tips_exit_game"), "真的要走吗");
    EXPECT_EQ(Sprite(app().stage, kLogo).size().width, 56);
    context().boxes.tips.show("");
    EXPECT_EQ(text("layer_message_tips/Button_1"), "好的");
    mirror.spoil("/res/", Mirror::Fault::absent);  // The second run needs nothing more.
  }
}

TEST_F(Boot, AnUpdateWithBrokenBootFilesCanBeMendedByTheNext) {
  mirror.publish("", "9",
                 {{"res/version/layout/layer_update.layout", "{"},
                  {"res/config.txt", "{"},
                  {"res/config_online.json", "{"}});
  boot();
  EXPECT_EQ(hallVersion(), "9");
  EXPECT_THAT(takeFaults(), ElementsAre(testing::HasSubstr("layer_update")));

  app().store.setString("gameConfig", "");
  config.setFault({{.body = "[]"}});
  launch();
  app().settings.flags.SKIP_HOT_UPDATE = true;    // The packaged mirrors are not this sandbox's.
  app().files.addSearchPath(dataDir / "update");  // As if only the document were broken.
  std::ignore = takeFaults();
  toLogin();
  EXPECT_EQ(app().settings.GAME_SER_PORT, 17000);

  config.setFault({});
  mirror.publish("", "10", {});
  launch();
  std::ignore = takeFaults();
  toLogin();
  EXPECT_EQ(hallVersion(), "10");
}

TEST_F(Boot, RetriesBrokenFilesUntilTheMirrorIsMended) {
  using enum Mirror::Fault;
  mirror.publish("", "9", {{"res/good", "good"}, {"res/bad", std::string(3000, 'b')}});
  mirror.spoil("res/bad", absent);
  launch();
  for (const auto fault : {absent, damaged, cut, tooLong}) {
    mirror.spoil("res/bad", fault);
    step(16);
    EXPECT_EQ(text("tip"), "重试失败文件：3KB");
    EXPECT_EQ(text("remoteVersion"), "远程版本:v9");
    EXPECT_FALSE(app().files.exists("res/good"));
  }
  const auto requests = mirror.takeRequests();
  EXPECT_THAT(requests, Contains("/mirror2/res/good").Times(1));
  EXPECT_THAT(requests, Contains("/mirror2/res/bad").Times(7));

  mirror.mend();
  until([this] { return app().isStarted(); }, 31);
  EXPECT_EQ(app().files.read("res/bad"), std::string(3000, 'b'));
}

TEST_F(Boot, TheDevelopmentBuildAsksBeforeItUpdates) {
  mirror.publish("", "9", {{"res/new", "x"}});
  options.profile = Profile::desktop;
  launch();
  step(3);
  EXPECT_EQ(text("tip"), "需要更新：1KB");
  tap("Button_skip");
  EXPECT_FALSE(app().files.exists("res/new"));
  addDownloadTile(*this, "jpm");
  EXPECT_FALSE(isVisible("jpm/HotUpdateBar"));

  launch();
  step(1);
  tap("Button_sure");
  toLogin();
  EXPECT_EQ(hallVersion(), "9");
  EXPECT_FALSE(app().settings.flags.SKIP_HOT_UPDATE);
}

TEST_F(Boot, TheUpdatePanelHoldsTheOfferAndKeepsClearOfTheLogo) {
  mirror.publish("", "9", {{"res/new", "x"}});
  options.profile = Profile::desktop;
  expectPanelsClearOfTheLogo("Image_update", "Image_update/title_plaque",
                             {"tip", "loadingBg", "Button_skip", "Button_sure"});
  // The download gives back the buttons' row.
  const float offered = worldBox("Image_update").height;
  mirror.spoil("res/new", Mirror::Fault::silent);
  driver().holdLimit = 0;
  tap("Button_sure");
  EXPECT_EQ(text("tip"), "需要更新：1KB");
  EXPECT_LT(worldBox("Image_update").height, offered - 50);
}

TEST_F(Boot, TheOldAppsPanelKeepsClearOfTheLogo) {
  config.set("appVersion_android", 1000);
  expectPanelsClearOfTheLogo("layer_update_tips/Image_bg", "layer_update_tips/title_plaque",
                             {"layer_update_tips/Button_sure"});
}

class GameDownload : public Boot {
 protected:
  GameDownload() { boot(); }

  Node& show(const std::string& tag, int place = 0) {
    Node& tile = addDownloadTile(*this, tag, place);
    settle();
    return tile;
  }

  bool isPlayable(const std::string& tag) {
    return !isVisible(tag + "/HotUpdateBar") && driver().find(tag + "/art")->tint() == Color{};
  }
};

TEST_F(GameDownload, ATapFetchesThePackageWhichThenStaysCurrent) {
  Node& tile = show("jpm");
  EXPECT_TRUE(isVisible("jpm/tip"));
  EXPECT_FALSE(isPlayable("jpm"));
  tap("jpm");
  EXPECT_TRUE(isPlayable("jpm"));
  EXPECT_TRUE(app().files.exists("res/game/jpm/about.txt"));
  EXPECT_EQ(readFile(dataDir / "update/res/game/jpm/config.txt"), "true");

  tile.removeFromParent();
  addDownloadTile(*this, "jpm");
  EXPECT_TRUE(isPlayable("jpm"));

  boot();
  show("jpm");
  EXPECT_TRUE(isPlayable("jpm"));
}

TEST_F(GameDownload, ATapAfterAFailedCheckChecksAgain) {
  mirror.spoil("/jpm/", Mirror::Fault::absent);
  show("jpm");
  EXPECT_EQ(text("jpm/state"), "本机未提供此游戏的资源清单");
  mirror.spoil("/jpm/", Mirror::Fault::damaged);
  driver().holdLimit = 0;
  driver().tap("jpm");
  EXPECT_EQ(text("jpm/state"), "更新检测中");
  driver().holdLimit = 20;
  settle();
  EXPECT_EQ(text("jpm/state"), "解析远程热更配置失败");

  mirror.mend();
  mirror.spoil("about.txt", Mirror::Fault::cut);
  tap("jpm");
  EXPECT_TRUE(isVisible("jpm/tip"));
  tap("jpm");
  EXPECT_EQ(text("jpm/state"), "重试失败文件：1KB");
  mirror.mend();
  until([this] { return isPlayable("jpm"); });
}

TEST_F(GameDownload, TheQueueOutlivesTheBars) {
  const std::array<std::string, 6> tags{"tgg", "jpm", "csd", "lqs", "wcs", "shz"};
  for (int i = 0; i < std::ssize(tags); ++i) show(tags[i], i);
  mirror.spoil("about.txt", Mirror::Fault::silent);
  driver().holdLimit = 0;
  for (const std::string& tag : tags) driver().tap(tag);
  for (int i = 0; i < std::ssize(tags); ++i) {
    driver().find(tags[i])->removeFromParent();
    addDownloadTile(*this, tags[i], i);
  }
  EXPECT_EQ(text("wcs/percent"), "0.00%");
  EXPECT_FALSE(isVisible("wcs/waiting"));
  EXPECT_TRUE(isVisible("shz/waiting"));
  EXPECT_FALSE(isVisible("shz/tip"));

  mirror.mend();
  driver().holdLimit = 20;
  settle();
  for (const std::string& tag : tags) EXPECT_TRUE(isPlayable(tag)) << tag;
}

}  // namespace
}  // namespace pemo
