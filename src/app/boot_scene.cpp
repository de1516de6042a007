/*
 * Drives the boot from the remote configuration to a hall that is up to date. The configuration
 * leads to one of three ways: straight on, a stop at the app download, or a mirror race followed
 * by the update check. From there the updater's events steer the scene through hotUpdateEvent, and
 * exitHotUpdate ends it with a start or a reload. updater_ is null until initHotUpdate has run, so
 * what uses it must come later or check it.
 */
#include "app/boot_scene.h"

#include "app/app.h"
#include "app/boot_mirror_race.h"
#include "engine/widgets/label.h"
#include "engine/widgets/loading_bar.h"
#include "services/network/server_list.h"
#include "services/update/hot_update_manager.h"
#include "ui/common_func.h"
#include "ui/login_backdrop.h"

namespace pemo {
namespace {

constexpr float kSplashSeconds = 0.5f;
constexpr float kSplashFadeSeconds = 0.2f;
constexpr int kSplashZ = 999;
constexpr float kFetchDelay = 0.1f;
constexpr int kCheckLimit = 3;
constexpr std::string_view kChoiceLayout = "res/version/layout/layer_update_choice";

// The node takes the layout's own name, by which findNode can find it later.
Node& addLayout(Node& parent, std::string_view name) {
  const std::string path = fmt::format("res/version/layout/{}", name);
  return parent.addChild(CommonFunc::loadWidgetByName(parent.stage(), path, Adapt::yes))
      .setName(name);
}

}  // namespace

HotUpdateScene::HotUpdateScene(App& app, std::function<void()> start)
    : Node(app.stage),
      app_(app),
      start_(std::move(start)),
      loader_(app.settings, app.files, app.store, *app.http, app.clock) {
  setName("HotUpdateScene").fillScreen();
  addLoginBackdrop(addLayout(*this, "layer_update").findNode("bg"));
  // The splash lies over the update panel and removes itself after 0.7 seconds: 0.5 of waiting and
  // 0.2 of fading. The fetch begins after 0.1, so it runs beneath the splash.
  addLayout(*this, "layer_splash")
      .setZOrder(kSplashZ)
      .runAction(act::sequence(
          {act::delay(kSplashSeconds), act::fadeOut(kSplashFadeSeconds), act::removeSelf()}));
  app_.updates().events().regEvent(this, &HotUpdateScene::hotUpdateEvent);
  after(kFetchDelay, [this] { getGameConfig(); });
}

void HotUpdateScene::getGameConfig() {
  loader_.load([this](const RemoteConfig& config) { checkGameInfo(config); });
}

// The configuration is applied before any way is chosen, since it may change the settings read
// below. Dedicated addresses cached earlier go in with it, or an empty list when there are none.
void HotUpdateScene::checkGameInfo(const RemoteConfig& config) {
  Settings& settings = app_.settings;
  const auto dedicated = ServerList(settings, app_.store, log()).cached();
  config.apply(settings, app_.store, dedicated.value_or(DedicatedAddresses{}).ipList);

  if (settings.flags.SKIP_HOT_UPDATE) {
    settings.HOT_UPDATE_URL = config.mirrors.front();
    exitHotUpdate(Restart::no);
  } else if (config.newestApp && config.newestApp->isNewerThan(settings.appVersion)) {
    showUpdateGameApp();
  } else {
    getHotUpdateUrl(config);
  }
}

// The boot stops here: the button only opens the download page, and neither start_ nor a reload
// follows.
void HotUpdateScene::showUpdateGameApp() {
  findNode("Image_update").hide();
  addLayout(*this, "layer_update_tips").findNode<Widget>("Button_sure").onRelease([this] {
    app_.host.openURL(app_.settings.DOWNLOAD_URL);
  });
}

void HotUpdateScene::getHotUpdateUrl(const RemoteConfig& config) {
  Settings& settings = app_.settings;
  // With no listed devices everyone gets the general mirrors; otherwise the device id decides. The
  // list must not be empty, as front() and the race both need a first mirror.
  settings.HOT_UPDATE_URLS =
      config.listedDevices.empty() ? config.mirrors : config.mirrorsFor(app_.host.getDeviceId());
  settings.HOT_UPDATE_URL = settings.HOT_UPDATE_URLS.front();
  add<MirrorRace>(*app_.http, settings.HOT_UPDATE_URLS, [this](const std::string& mirror) {
    app_.settings.HOT_UPDATE_URL = mirror;
    initHotUpdate();
  });
}

// Runs once the race has settled HOT_UPDATE_URL, since the updater is created for that address.
// updater_ must be set before showLocalVersion asks it for the version.
void HotUpdateScene::initHotUpdate() {
  if (app_.settings.isDesktop()) addDevelopmentButtons();
  updater_ = &app_.updates().getUpdate(UpdateRequest::hall(app_.settings.HOT_UPDATE_URL));
  showLocalVersion();
  setText("tip", "热更检测中...");
  // The check started on the next line counts as the first of kCheckLimit.
  checks_ = 1;
  updater_->checkUpdate();
}

void HotUpdateScene::addDevelopmentButtons() {
  // The buttons take a row at the panel's foot, which grows upwards by it while they show.
  Node& panel = findNode("Image_update");
  Node& buttons = panel.addChild(CommonFunc::loadWidgetByName(stage(), kChoiceLayout))
                      .setName("layer_update_choice");
  const auto growPanel = [&panel](float height) {
    panel.setSize({panel.size().width, panel.size().height + height});
  };
  growPanel(buttons.size().height);
  buttons.findNode<Widget>("Button_sure").onRelease([this, &buttons, growPanel] {
    buttons.hide();
    growPanel(-buttons.size().height);
    updater_->startUpdate();
  });
  buttons.findNode<Widget>("Button_skip").onRelease([this] {
    // This lasts until the next reload, which reads the settings anew.
    app_.settings.flags.SKIP_HOT_UPDATE = true;
    exitHotUpdate(Restart::no);
  });
}

// Events with another tag than the hall's are ignored. A finished update needs a reload, so that
// boot() mounts the packages again, while a hall already up to date starts at once.
void HotUpdateScene::hotUpdateEvent(const HOTUPDATE& event) {
  using enum HOTUPDATE::Type;
  if (event.tag != kHallTag) return;
  switch (event.eventType) {
    case CHECK_ERROR:
      return checkAgain(event.message);
    case NEW_VERSION_FOUND:
      return offerUpdate();
    case UPDATE_PROGRESSION:
      return showDownload(event);
    case ALREADY_UP_TO_DATE:
    case UPDATE_FINISHED:
      showState(100, "100%", "更新完成");
      return exitHotUpdate(event.eventType == UPDATE_FINISHED ? Restart::yes : Restart::no);
    case UPDATE_FAILED:
      showState(0, "0%", "重试失败文件：" + updater_->getTotalSize());
      return updater_->downloadFailedAssets();
  }
}

void HotUpdateScene::checkAgain(const std::string& message) {
  // With a limit of 3, the first failure raises checks_ from 1 to 2 and the second to 3, each with
  // a new check. The third failure finds 3 and starts the app with the version it has.
  if (checks_ >= kCheckLimit) return exitHotUpdate(Restart::no);
  setText("percentStr", "");
  setText("tip", message);
  ++checks_;
  updater_->checkUpdate();
}

void HotUpdateScene::offerUpdate() {
  showState(0, "0%", "需要更新：" + updater_->getTotalSize());
  setText("remoteVersion", "远程版本:v" + updater_->getRemoteVersion());
  if (app_.settings.isDesktop()) {
    // The button exists only on the desktop, where initHotUpdate added the row, and pressing it
    // starts the download. Elsewhere the download starts unasked.
    findNode("Button_sure").show();
  } else {
    updater_->startUpdate();
  }
}

void HotUpdateScene::showDownload(const HOTUPDATE& event) {
  const std::string total = updater_->getTotalSize();
  // While the update is being applied the download is over, so the total stands on both sides of
  // the slash.
  const std::string done = event.isApplying() ? total : updater_->getDownloadSize();
  findNode<LoadingBar>("loadingBar").setPercent(static_cast<float>(event.percent));
  setText("percentStr", fmt::format("{}/{}  {:.2f}%", done, total, event.percent));
  if (event.isApplying()) setText("tip", "正在应用更新");
}

// Called with no updater when the configuration skips the update, in which case there is no
// version to show. hotReload only sets a flag, so the reload comes at the end of the frame, while
// start_ runs at once.
void HotUpdateScene::exitHotUpdate(Restart restart) {
  if (updater_) showLocalVersion();
  removeFromParent();
  if (restart == Restart::yes) {
    app_.hotReload();
  } else {
    start_();
  }
}

void HotUpdateScene::setText(std::string_view label, std::string_view text) {
  findNode<Label>(label).setText(text);
}

void HotUpdateScene::showState(double percent, std::string_view percentText, std::string_view tip) {
  findNode<LoadingBar>("loadingBar").setPercent(static_cast<float>(percent));
  setText("percentStr", percentText);
  setText("tip", tip);
}

void HotUpdateScene::showLocalVersion() {
  const std::string version = updater_->getLocalVersion();
  setText("localVersion", "当前版本:v" + version);
  // The version is also stored, so that it can be read without an updater.
  app_.store.setString("local_small_version", version);
}

}  // namespace pemo
