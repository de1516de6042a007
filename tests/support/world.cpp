/*
 * Runs the app and the sandbox together on one simulated clock, with the app's data in a temporary
 * directory that outlasts restarts. Launching writes the config file and builds the driver;
 * signing in, taps and typing then go through it, and waiting means running frames until a
 * condition holds. The driver exists only after a launch, so the accessors that reach into the app
 * need one first. Faults are gathered from the app, from the sandbox and from apps already quit.
 */
#include "tests/support/world.h"

#include "base/error.h"
#include "base/utf8.h"
#include "protocol/records/login.h"
#include "sandbox/features/config_service.h"
#include "services/network/net_mgr.h"
#include "services/session/sign_in.h"
#include "services/session/user_data.h"
#include "ui/busy_overlay.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

void appendFaults(const Log& log, std::vector<std::string>& faults) {
  faults.insert(faults.end(), log.errors().begin(), log.errors().end());
  for (const std::string& resource : log.missingResources())
    faults.push_back("missing " + resource);
}

}  // namespace

World::World(WorldOptions options) : options(options), sandbox({.seed = options.seed}, clock) {
  configUrls = {sandbox.feature<sandbox::ConfigService>().url()};
}

void World::launch() {
  // The log belongs to the app and goes with it, so its faults are saved before the driver is
  // reset.
  if (driver_) appendFaults(app().log, earlierFaults_);
  // The old app has to be gone before a new one opens the same data directory.
  driver_.reset();
  const auto configFile = dataDir / "config.txt";
  const Json config = Json::Object{{"url", Json::Array(configUrls.begin(), configUrls.end())}};
  // The file is written by appending, so an old one must go first or the two texts would run
  // together.
  require(Disk().remove(configFile) && Disk().append(configFile, config.dump()), "cannot write {}",
          configFile.string());
  driver_.emplace(AppOptions{.profile = options.profile,
                             .configFile = configFile,
                             .dataDir = dataDir.path(),
                             .frame = options.frame,
                             .seed = options.seed},
                  clock, phone);
  // Lets the sandbox do its work as the driver polls; it shares the app's clock.
  driver_->pollOutside = [this] { sandbox.poll(); };
  app().files.addSearchPath(programDir() / "fixtures");
}

void World::toLogin() {
  if (!driver_) launch();
  until([this] { return app().isStarted(); }, 30, "the boot");
  settle();
}

void World::signIn(std::string_view username, std::string_view password) {
  toLogin();
  // At a second start the saved account signs itself in. A login sent from the hall that this
  // leads to would be answered to no login screen, and its overlay would cover the hall for good.
  until([this] { return !context().busy.LoginLoadingUIMgr.isShown(); }, 10, "the saved login");
  if (context().ui.getCurScene().name() == SceneHall) {
    // Already in the hall under this name, there is nothing to send. Another account is logged out
    // first, so that the login below starts from the login scene.
    if (account().username == username) return settle();
    context().app.logoutToLoginScene();
    settle();
  }
  context().signIn.loginWebSer(LoginType::normal, std::string(username), std::string(password));
  until([this] { return context().ui.getCurScene().name() == SceneHall; }, 10, "the hall");
  settle();
}

void World::toHall() {
  signIn();
  settle();
  UIMgr& ui = context().ui;
  // Closes from the top down and stops at the hall's own layer, or when no layer is left.
  while (ui.getCurLayer() && ui.getCurLayer()->layerName() != "layer_hall_main")
    ui.closeLayer(uiac::none);
  settle();
}

void World::reconnect() {
  // Counted before the drop, so that only a login received after it ends the wait.
  const std::size_t logins = server().received<req_role_login_with_ip>().size();
  server().dropConnections();
  until([&] { return server().received<req_role_login_with_ip>().size() > logins; }, 5,
        "the reconnect");
  settle();
  context().ui.closeLayerByName("layer_redpack", uiac::none);
  settle();
}

void World::tapAsTheLineDrops(std::string_view path) {
  driver_->press(path);
  server().dropConnections();
  // The finger is still down here; lifting it earlier would let the request out on a line that the
  // client believes to be up.
  until([this] { return !context().net.isConnected(); }, 1, "the client to lose the line");
  driver_->release();
  settle();
}

void World::tapLosingTheReply(std::string_view path) {
  loseTheReply([this, path] { tap(path); });
}

void World::loseTheReply(const std::function<void()>& press) {
  server().faults.muted = true;
  press();
  // The muting has to last through this step, since the reply would come during it.
  settle();  // For a screen that asks once its opening has shown.
  server().faults.muted = false;
}

sandbox::Account& World::account() {
  sandbox::Account* account = sandbox.accounts.byId(context().user.getRoleID());
  require(account != nullptr, "nobody is signed in");
  return *account;
}

void World::until(const std::function<bool()>& condition, double limit, std::string_view what) {
  // The limit is simulated time, which moves on only as frames run. The condition is tested first,
  // so one that already holds costs no frame.
  const double deadline = clock.elapsed() + limit;
  while (!condition()) {
    require(clock.elapsed() < deadline, "waited {} s in vain for {}", limit, what);
    driver_->frame();
  }
}

void World::untilVisible(std::string_view path, double limit) {
  until([&] { return isVisible(path); }, limit, path);
}

void World::tap(std::string_view path) {
  driver_->tap(path);
  settle();
}

void World::fill(std::string_view path, std::string_view text) {
  driver_->type(path, "");
  // Counts characters, not bytes: a text of two Chinese characters is six bytes long but takes two
  // backspaces. The length is read once, before the first one shortens the text.
  for (auto left = utf8::length(this->text(path)); left > 0; --left) {
    app().handle(input::KeyDown{input::Key::backspace});
  }
  app().handle(input::Text{std::string(text)});
  driver_->frame();
}

void World::open(std::string_view name) {
  require(context().ui.pushLayer(name) != nullptr, "no screen is registered as {}", name);
  settle();
}

bool World::isOpen(std::string_view layer) { return context().ui.getLayerByName(layer) != nullptr; }

std::string World::tip() {
  constexpr std::string_view kPath = "layer_message_tips/Text_1";
  return isVisible(kPath) ? text(kPath) : "";
}

std::string World::toast() {
  constexpr std::string_view kPath = "msg_fly_node/Text_1";
  return isVisible(kPath) ? text(kPath) : "";
}

std::string World::confirmTip() {
  untilVisible("layer_message_tips");
  settle();
  // Read before the tap, which closes the tip.
  const std::string shown = tip();
  tap("layer_message_tips/Button_1");
  return shown;
}

std::vector<std::string> World::faults() {
  std::vector<std::string> faults = earlierFaults_;
  if (driver_) appendFaults(app().log, faults);
  appendFaults(sandbox.log, faults);
  faults.insert(faults.end(), sandbox.badRequests.begin(), sandbox.badRequests.end());
  return faults;
}

std::vector<std::string> World::takeFaults() {
  // Copied out before the sources are cleared; clearing first would lose the faults for the
  // caller.
  const auto taken = faults();
  earlierFaults_.clear();
  if (driver_) app().log.clearFaults();
  sandbox.log.clearFaults();
  sandbox.badRequests.clear();
  return taken;
}

}  // namespace pemo
