#pragma once

#include <optional>
#include <string_view>

#include "sandbox/sandbox.h"
#include "tests/support/temp_dir.h"
#include "tools/drive/driver.h"
#include "ui/context.h"

namespace pemo {

struct WorldOptions {
  Profile profile = Profile::android;
  Size frame = DesignResolution{}.size;
  std::uint64_t seed = 1;
};

/// A fresh app on a fresh sandbox, on simulated time. Tests, the gallery and the benchmarks all
/// play in one. Whatever cannot be done throws.
class World {
 public:
  explicit World(WorldOptions options = {});

  /// Starts the app, or quits it and starts it again on the same data. No frame has run yet.
  void launch();
  /// Launches if need be, and waits for the login screen.
  void toLogin();
  /// Signs in, by default as the ready account, without going through the forms.
  void signIn(std::string_view username = sandbox::Accounts::kReadyName,
              std::string_view password = sandbox::Accounts::kReadyPassword);
  /// Signs in as the ready account and closes the pop-ups that greet it.
  void toHall();
  /// Drops the line, waits until the client has signed in again and closes the red packet that
  /// the hall offers with the new line.
  void reconnect();
  /// Ways for the line to lose what a tap asks, before `reconnect`: the finger is down as the line
  /// drops and lifts once the client knows, so that the request cannot leave; or the request
  /// leaves and is done, and its reply is lost.
  void tapAsTheLineDrops(std::string_view path);
  void tapLosingTheReply(std::string_view path);
  /// The same for a press that no path names, such as a row's.
  void loseTheReply(const std::function<void()>& press);

  Driver& driver() { return *driver_; }
  App& app() { return driver_->app(); }
  Context& context() { return app().context(); }
  sandbox::Server& server() { return sandbox.server; }
  /// The sandbox's side of the signed-in account.
  sandbox::Account& account();

  void step(double seconds) { driver_->step(seconds); }
  /// Long enough for a dialog to open or close and for a reply to come.
  void settle() { step(0.4); }
  /// Steps until `condition` holds; throws if that takes more than `limit` seconds.
  void until(const std::function<bool()>& condition, double limit = 10,
             std::string_view what = "a condition");
  void untilVisible(std::string_view path, double limit = 10);

  bool isVisible(std::string_view path) { return driver_->isVisible(path); }
  /// Whether a screen of that layer name is open in the current scene.
  bool isOpen(std::string_view layer);
  std::string text(std::string_view path) { return driver_->text(path); }
  /// Taps and settles.
  void tap(std::string_view path);
  /// Replaces the text of the edit box at `path` by typing.
  void fill(std::string_view path, std::string_view text);
  /// Pushes a registered screen and settles.
  void open(std::string_view name);

  /// The text of the topmost tip or toast; empty when there is none.
  std::string tip();
  std::string toast();
  /// Presses the topmost tip's button, and gives the tip's text.
  std::string confirmTip();

  /// The errors that the app or the sandbox caught, the requests that the sandbox refused as no
  /// sound client sends them, and the resources that were missed.
  std::vector<std::string> faults();
  /// Gives them, for a test that expects some, and forgets them.
  std::vector<std::string> takeFaults();

  WorldOptions options;
  TempDir dataDir;
  SimulatedClock clock;
  ScriptedPhone phone;
  sandbox::Sandbox sandbox;
  std::vector<std::string> configUrls;  ///< Of the next launch; at first the sandbox's.

 private:
  std::optional<Driver> driver_;
  std::vector<std::string> earlierFaults_;  ///< Of an app that was quit.
};

}  // namespace pemo
