// The shipped program in a real window, with real mouse and keyboard events. It needs an X server
// of its own: CTest runs it under xvfb-run.

#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "protocol/records/account.h"
#include "protocol/records/login.h"
#include "protocol/records/queen.h"
#include "protocol/records/room.h"
#include "sandbox/features/config_service.h"
#include "tests/support/world.h"

// Handed on to each child process, so that the client and xdotool find the X display given to the
// test.
extern char** environ;

namespace pemo {
namespace {

// Needs at least one word, the program's name, which is looked up on the PATH. The argument
// pointers lead into `words`, so the strings must stay alive and unmoved until the call returns.
// The caller has to wait for the child.
pid_t spawn(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  require(::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0,
          "cannot start {}", argv[0]);
  return child;
}

/// Only its server sees what the real client does. To know where a node is,
/// the same steps are played on a twin in this process.
class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    const Json config =
        Json::Object{{"url", Json::Array{real.feature<sandbox::ConfigService>().url()}}};
    ASSERT_TRUE(writeFileAtomically(dir / "config.txt", config.dump()));
    // `env` sets the variable and then becomes the hall program under the same process id, so
    // signals and waits on `client` reach the client itself.
    client = spawn({"env", "SDL_VIDEODRIVER=x11", programDir() / "hall", "--profile", "android",
                    "--config", dir / "config.txt", "--data-dir", dir / "data"});
    twin.toLogin();
  }

  void TearDown() override {
    // The test for zero matters: kill with process id 0 would signal the test's whole process
    // group.
    if (client != 0) ::kill(client, SIGKILL);
  }

  /// Serves the client until `condition` holds.
  void until(std::string_view what, const std::function<bool()>& condition) {
    // Each wait gets its own 90 seconds. The server only answers while it is polled here, so any
    // longer wait in a test has to go through this loop or the client stalls.
    const double deadline = clock.elapsed() + 90;
    while (!condition()) {
      require(clock.elapsed() < deadline, "waited in vain for {}", what);
      real.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // Moves both sides on by the same time: the real client by the wall clock, the twin by a
  // simulated step.
  void pause(double seconds) {
    until("time", [this, end = clock.elapsed() + seconds] { return clock.elapsed() >= end; });
    twin.step(seconds);
  }

  template <Record Request>
  bool has(std::size_t count = 1) const {
    // Counts everything received since the test began, not since the last call.
    return real.server.received<Request>().size() >= count;
  }

  /// An xdotool command, in which %1 is the client's window.
  void xdo(std::vector<std::string> command) {
    // With --sync the search waits for the window to appear, so the first command may be sent
    // while the client is still starting.
    command.insert(command.begin(), {"xdotool", "search", "--sync", "--name", "^Pemo Hall$"});
    const pid_t tool = spawn(std::move(command));
    // The tool is waited for without blocking, so that the server keeps serving the client
    // meanwhile.
    until("xdotool", [tool] { return ::waitpid(tool, nullptr, WNOHANG) == tool; });
  }

  void clickOnly(std::string_view path) {
    const Node* node = twin.driver().find(path);
    require(node != nullptr, "no node {}", path);
    // The node's middle goes from its own space to the world and then to window pixels. This hits
    // the right spot only while the twin shows the same screen at the same window size as the
    // client.
    const Vec2 pixel = twin.app().stage.viewport().toPixels()(node->toWorld(node->getMidPos()));
    xdo({"windowfocus", "%1", "mousemove", "--window", "%1", std::to_string(std::lround(pixel.x)),
         std::to_string(std::lround(pixel.y)), "click", "1"});
    // Not `pause`, which would also step the twin; here the twin stays where it is.
    until("a moment", [this, end = clock.elapsed() + 1.5] { return clock.elapsed() >= end; });
  }

  void click(std::string_view path) {
    clickOnly(path);
    twin.driver().tap(path);
    twin.step(1.5);
  }

  /// For a click that may come before its screen does.
  template <Record Request>
  void clickUntilSent(std::string_view path) {
    // Clicks about every 1.5 seconds, up to 40 times, while the twin waits on the old screen, then
    // taps the twin once. If such a request came earlier in the test, no click is made at all, so
    // use it for the first request of its type.
    for (int tries = 0; tries < 40 && !has<Request>(); ++tries) clickOnly(path);
    require(has<Request>(), "{} sent no {}", path, Request::kName);
    twin.driver().tap(path);
    pause(3);
  }

  TempDir dir;
  SystemClock clock;
  // Takes the clock in its constructor, so `clock` has to be declared before it.
  sandbox::Sandbox real{{}, clock};
  World twin;
  pid_t client = 0;
};

TEST_F(RealWindow, AGuestTypesPlaysMinimisesResizesAndQuits) {
  clickUntilSent<req_add_guest>("layer_login_main/Button_1");
  click("layer_reg_giveAwayCoins/Button_reg");
  click("layer_hall_upgrade_account/Image_5");
  // Window 0 means the current one, so the keys go to whatever has the focus, which the click
  // above gave to the client. Twelve digits are typed and BackSpace removes the last 9, leaving
  // 13912345678, the number the twin is filled with directly.
  xdo({"type", "--window", "0", "--delay", "60", "139123456789"});
  xdo({"key", "--window", "0", "BackSpace"});
  twin.fill("layer_hall_upgrade_account/Image_5", "13912345678");
  click("Button_get");
  until("the typed number", [this] { return has<req_update_account_verify_code>(); });
  EXPECT_EQ(real.server.received<req_update_account_verify_code>()[0].mobile, "13912345678");
  click("layer_hall_upgrade_account/Button_1");

  click("game_queen");
  clickUntilSent<req_enter_room>("room_531");
  clickUntilSent<req_queen_spin>("Button_start");

  xdo({"windowunmap", "%1"});
  // Hiding the window must make the client drop its connection; once shown again, it must come
  // back to its room by id. The twin is never hidden and simply stays in the room.
  until("the connection to close", [this] { return real.server.connectionCount() == 0; });
  xdo({"windowmap", "%1"});
  until("the return to the room", [this] { return has<req_enter_room_with_room_id>(); });

  xdo({"windowsize", "%1", "1024", "768"});
  // The twin must take on the new size too, or the last click would be worked out for the old one.
  twin.app().handle(input::Resized{{1024, 768}});
  pause(2);
  xdo({"windowfocus", "%1", "key", "--window", "0", "Escape"});
  twin.driver().key(input::Key::back);
  pause(2);
  clickOnly("layer_message_box/Button_sure");

  int status = -1;
  until("the client to end", [&] { return ::waitpid(client, &status, WNOHANG) == client; });
  // The process has been reaped, so its id may be reused and TearDown must not kill it.
  client = 0;
  // A wait status of 0 means a normal exit with code 0; death by a signal would give another
  // value.
  EXPECT_EQ(status, 0);
  EXPECT_EQ(real.log.errorCount(), 0u);
}

}  // namespace
}  // namespace pemo
