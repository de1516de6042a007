// hall: the client in its window.

#include <thread>

#include "app/app.h"
#include "app/command_line.h"
#include "app/frame_statistics.h"
#include "engine/input_router.h"
#include "engine/render/renderer.h"
#include "platform/desktop_host.h"
#include "platform/window.h"

namespace pemo {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
/// While minimised, time still passes for timers and sockets, but in long steps.
constexpr std::chrono::milliseconds kMinimisedFrame{250};
/// After a stall the app goes on from where it was, rather than rush through what it missed.
constexpr float kLongestStep = 0.5f;

void run(AppOptions options) {
  Window window({.title = "Pemo Hall", .size = options.frame});
  options.frame = window.frameSize();
  const SystemClock clock;
  DesktopHost host;
  App app(options, {.clock = clock, .host = host});
  app.stage.renderer().attach(window);
  app.stage.input().setTextInputHost(&window);
  FrameStatistics statistics(app.stage);

  auto last = Steady::now();
  auto due = last;
  while (!app.hasExited()) {
    const auto events =
        window.isMinimised() ? window.waitEvents(kMinimisedFrame) : window.pollEvents();
    for (const InputEvent& event : events) app.handle(event);

    const auto now = Steady::now();
    const float seconds = std::chrono::duration<float>(now - last).count();
    app.frame(std::min(seconds, kLongestStep));
    last = now;

    if (!window.isMinimised()) {
      if (app.settings.flags.DEBUG != 0) statistics.countFrame(seconds);
      window.setUpright(app.isPortrait());
      app.log.guard("drawing", [&] { app.stage.renderer().drawFrame(); });
    }
    due = std::max(due + kFrame, Steady::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace
}  // namespace pemo

int main(int argc, char** argv) try {
  const auto options = pemo::parseCommandLine(argc, argv, pemo::SeedOption::no);
  if (const int* status = std::get_if<int>(&options)) return *status;
  pemo::run(std::get<pemo::AppOptions>(options));
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "hall: {}\n", failure.what());
  return 1;
}
