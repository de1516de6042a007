/*
 * Measures the wait from launch to the login screen, and the memory and frame time that a 200 MB
 * download adds. Both run in runFrames, which paces real frames and fails if they do not end. The
 * servers they talk to live in this process: the sandbox for the launch, a small mirror for the
 * download. An empty window's time is taken off the launch.
 */
#include <thread>

#include "app/app.h"
#include "base/crypto.h"
#include "bench/figures.h"
#include "engine/render/renderer.h"
#include "platform/scripted_phone.h"
#include "platform/silent_audio.h"
#include "platform/update/asset_updater.h"
#include "platform/window.h"
#include "sandbox/features/config_service.h"
#include "tests/support/temp_dir.h"

namespace pemo::bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

/// Calls `frame` sixty times a second, or as often as it allows, until it gives true.
void runFrames(const std::function<bool(float dt)>& frame) {
  constexpr double kPatience = 60;
  const SystemClock clock;
  const double start = clock.elapsed();
  for (double last = start;;) {
    const double now = clock.elapsed();
    // A callback that never gives true, as when the download does not finish, fails here after a
    // minute instead of hanging.
    require(now - start < kPatience, "no end after {} s", kPatience);
    // The exchange yields the time since the previous call and moves last on to now, so the first
    // dt is close to 0.
    if (frame(static_cast<float>(now - std::exchange(last, now)))) return;
    // Sleeps for the rest of the frame: 10 ms of work leave about 6.7 ms, while after 20 ms the
    // duration is negative and sleep_for returns at once.
    std::this_thread::sleep_for(
        std::chrono::duration<double>(now + kFrameSeconds - clock.elapsed()));
  }
}

double emptyWindowSeconds() {
  const TempDir dir;
  Log log;
  Files files(programDir(), dir.path());
  return secondsOnce([&] {
    Window window({.hidden = true});
    Stage stage(files, log);
    stage.renderer().attach(window);
    stage.renderer().drawFrame();
  });
}

double launchSeconds() {
  const TempDir dir;
  const SystemClock clock;
  sandbox::Sandbox sandbox({}, clock);
  // Points the app at the sandbox, and is written before the timing starts.
  const Json config =
      Json::Object{{"url", Json::Array{sandbox.feature<sandbox::ConfigService>().url()}}};
  require(writeFileAtomically(dir / "config.txt", config.dump()), "cannot write the configuration");
  ScriptedPhone phone;
  const auto silence = [](const Files& files, Log& log) {
    return std::make_unique<SilentAudio>(files, log);
  };

  return secondsOnce([&] {
    Window window({.hidden = true});
    App app({.profile = Profile::android, .configFile = dir / "config.txt", .dataDir = dir.path()},
            {.clock = clock, .host = phone, .makeAudio = silence});
    app.stage.renderer().attach(window);
    runFrames([&](float dt) {
      app.frame(dt);
      app.stage.renderer().drawFrame();
      return app.isStarted();
    });
  });
}

void serveHugePackage(sandbox::HttpServer& mirror) {
  using Reply = sandbox::HttpServer::Reply;
  constexpr std::uint64_t kMegabyte = 1 << 20;
  constexpr std::uint64_t kMegabytes = 200;
  Sha256 digest;
  // Hashed a megabyte at a time, so the 209,715,200 bytes are never in memory together.
  for (std::uint64_t i = 0; i < kMegabytes; ++i) digest.update(std::string(kMegabyte, 'x'));
  const Json asset = Json::Object{{"size", kMegabytes * kMegabyte}, {"sha256", digest.hex()}};
  const Json manifest = Json::Object{{"version", "2"}, {"assets", Json::Object{{"huge", asset}}}};

  mirror.route("/", [text = manifest.dump()](const auto&) { return Reply{.body = text}; });
  mirror.route("/huge", [](const auto&) {
    // Makes the bytes on demand, since a stored package would count in this process's resident
    // memory. The offset can be ignored because all the bytes are the same.
    const auto read = [](std::uint64_t, std::size_t most) { return std::string(most, 'x'); };
    return Reply{.stream = {{kMegabytes * kMegabyte, read}}};
  });
}

Figures downloadFigures() {
  sandbox::HttpServer mirror;
  serveHugePackage(mirror);
  const TempDir dir;
  const SystemClock clock;
  Log log;
  Disk disk;
  Files files(dir / "app", dir / "data");
  const auto http = makeHttpClient(clock, log);
  bool finished = false;
  AssetUpdater updater(
      {files, disk, *http, clock, log}, mirror.url("/"), "",
      [&](const auto& event) { finished = event.code == AssetUpdater::Code::updateFinished; });

  const double memoryBefore = residentMegabytes();
  double memoryAdded = 0;
  double longestFrame = 0;
  updater.update();
  runFrames([&](float) {
    // Times the two polls alone, without the memory reading or the sleep.
    longestFrame = std::max(longestFrame, secondsOnce([&] {
                              http->poll();
                              updater.poll();
                            }));
    memoryAdded = std::max(memoryAdded, residentMegabytes() - memoryBefore);
    return finished;
  });
  return {{"200 MB package: memory added", memoryAdded, 20, "MB"},
          {"200 MB package: longest frame", longestFrame * 1000, 16, "ms"}};
}

}  // namespace

Figures bootFigures() {
  Figures figures = downloadFigures();
  emptyWindowSeconds();  // Loads the graphics driver, which would count against the first only.
  // Either side of the minus may run first in C++, so the warm-up has to come before both.
  figures.push_back({"launch to the login screen, beyond an empty window",
                     launchSeconds() - emptyWindowSeconds(), 0.6, "s"});
  return figures;
}

}  // namespace pemo::bench
