/*
 * Takes the client through boot, play and reload. The constructor calls boot(), which puts up the
 * update scene; that scene either calls start(), which creates the Runtime, or asks for a reload.
 * Until start() has run, runtime_ is null, so code that can be reached earlier checks it. frame()
 * polls the network, flushes events and updates the stage, and only then carries out a wanted
 * reload, which ends in boot() again.
 */
#include "app/app.h"

#include "app/attribution.h"
#include "app/boot_scene.h"
#include "app/runtime.h"
#include "base/error.h"
#include "engine/input_router.h"
#include "platform/update/package_store.h"
#include "services/update/hot_update_manager.h"

namespace pemo {
namespace {

// An empty path means the packaged settings alone, while a named file that cannot be read throws.
Settings readSettings(Profile profile, const Files& files,
                      const std::filesystem::path& configFile) {
  Settings settings = Settings::packaged(profile, files);
  if (configFile.empty()) return settings;
  const auto text = readFile(configFile);
  require(text.has_value(), "cannot read {}", configFile.string());
  settings.load(*text, configFile.string());
  return settings;
}

}  // namespace

// Members are built in the order of their declaration, so settings can read through files, and
// host can take settings.appCurVersion. The captureScreen lambda reaches stage, which is built
// after host, so it must not be called before then.
App::App(const AppOptions& options, const Devices& devices)
    : clock(devices.clock),
      random(options.seed),
      files(programDir(), options.dataDir),
      settings(readSettings(options.profile, files, options.configFile)),
      store(options.dataDir / "store.sqlite", log),
      http(devices.makeHttp(clock, log)),
      audioDevice(devices.makeAudio(files, log)),
      host(devices.host, store, log,
           {.profile = options.profile,
            .appCurVersion = settings.appCurVersion,
            .writableDir = options.dataDir,
            .captureScreen = [this](const auto& file) { return stage.captureScreen(file); }}),
      hostCallbacks(log),
      stage(files, log),
      configFile_(options.configFile) {
  const BuildFlags& flags = settings.flags;
  log.configure(
      {.console = flags.PRINT_LOG, .debug = flags.DEBUG != 0, .keep = flags.SEED_ERROR_LOG});
  log.print("game mode = {}", flags.GAME_DEBUG ? "debug" : "release");
  stage.setFramePixels(options.frame);
  stage.input().setBackHandler([this] {
    if (runtime_) runtime_->controller.onBackKey();
  });
  log.guard("boot", [this] { boot(); });
}

App::~App() = default;

void App::boot() {
  updates_ = std::make_unique<HotUpdateManager>(UpdateServices{files, disk_, *http, clock, log},
                                                [this](const std::string& text) {
                                                  if (runtime_) runtime_->boxes.fly.show(text);
                                                });
  PackageStore::mountAll(files, disk_);
  const auto showBootScene = [this] {
    stage.scene().add<HotUpdateScene>(*this, [this] { start(); });
  };
  if (log.guard("boot scene", showBootScene)) return;

  // An update that breaks the boot scene must not bar the way to the update that mends it. The
  // hall's updater puts the downloads back in front.
  files.removeSearchPath(PackageStore::root(files));
  // The second attempt must not reuse what the first one loaded from the downloads.
  stage.dropCaches();
  showBootScene();
}

void App::start() {
  // runtime_ is set only when the Runtime is fully built, so context() still throws while its
  // constructor runs.
  runtime_ = std::make_unique<Runtime>(*this);
  runtime_->controller.startGame();
  if (isPhone(settings.profile)) askForAttribution(*this);
}

void App::reload() {
  runtime_.reset();
  stage.replaceScene();
  stage.sweep();
  stage.dropCaches();
  audioDevice->release();
  // Reading anew discards changes made while running, such as a SKIP_HOT_UPDATE set by a button.
  settings = readSettings(settings.profile, files, configFile_);
  boot();
}

void App::frame(float dt) {
  pollNetwork();
  if (runtime_) runtime_->events.flush();
  stage.update(dt);
  // The flag is cleared first, so a reload asked for during the reload itself waits for the next
  // frame. The stage has finished its update here, so no node is torn down in the middle of its
  // own callback.
  if (std::exchange(reloadWanted_, false)) log.guard("reload", [this] { reload(); });
}

void App::pollNetwork() {
  network.poll();
  http->poll();
  updates_->poll();
}

bool App::isWaitingForNetwork() const { return network.busy() || http->busy() || updates_->busy(); }

void App::handle(const InputEvent& event) {
  if (std::holds_alternative<input::Minimised>(event)) {
    stage.input().cancelTouch();
    hostCallbacks.call("applicationDidEnterBackground");
  } else if (std::holds_alternative<input::Restored>(event)) {
    hostCallbacks.call("applicationWillEnterForeground");
  } else if (std::holds_alternative<input::Quit>(event)) {
    exit();
  } else {
    stage.input().handle(event);
  }
}

Context& App::context() {
  require(isStarted(), "the app is still booting");
  return runtime_->context;
}

bool App::isPortrait() const {
  return runtime_ && runtime_->games.isInRoom() && runtime_->games.isPortraitGame();
}

}  // namespace pemo
