#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/clock.h"
#include "base/log.h"
#include "base/random_source.h"
#include "engine/stage.h"
#include "platform/audio_device.h"
#include "platform/files.h"
#include "platform/host_bridge.h"
#include "platform/host_callbacks.h"
#include "platform/http_client.h"
#include "platform/input.h"
#include "platform/key_value_store.h"
#include "platform/network.h"
#include "platform/update/disk.h"
#include "services/config/settings.h"

namespace pemo {

class HotUpdateManager;
class Runtime;
struct Context;

struct AppOptions {
  Profile profile = Profile::desktop;
  std::filesystem::path configFile;  ///< Read over the packaged res/config.txt.
  std::filesystem::path dataDir;
  Size frame = DesignResolution{}.size;  ///< In pixels.
  std::uint64_t seed = 1;
};

/// The parts of the outside world that tests replace.
struct Devices {
  const Clock& clock;
  Host& host;
  std::function<std::unique_ptr<AudioDevice>(const Files&, Log&)> makeAudio = makeAudioDevice;
  std::function<std::unique_ptr<HttpClient>(const Clock&, Log&)> makeHttp = makeHttpClient;
};

/// The whole client but its window. It owns everything, in start-up order.
class App : public Tracked {
 public:
  App(const AppOptions& options, const Devices& devices);
  ~App() override;

  /// Moves everything on by one frame.
  void frame(float dt);
  void handle(const InputEvent& event);
  /// Moves sockets, web requests and updates on without letting time pass.
  void pollNetwork();
  /// True while a connect, a web request or an update is in flight.
  bool isWaitingForNetwork() const;

  /// Tears everything down at the end of the frame, drops the caches and boots again.
  void hotReload() { reloadWanted_ = true; }
  void exit() { exited_ = true; }
  bool hasExited() const { return exited_; }

  /// True once the boot has ended; only then is there a context.
  bool isStarted() const { return runtime_ != nullptr; }
  Context& context();
  bool isPortrait() const;
  /// Each boot has its own.
  HotUpdateManager& updates() const { return *updates_; }

  const Clock& clock;
  Log log;
  RandomSource random;
  Files files;
  Settings settings;
  KeyValueStore store;
  Network network;
  const std::unique_ptr<HttpClient> http;
  const std::unique_ptr<AudioDevice> audioDevice;
  HostBridge host;
  HostCallbacks hostCallbacks;
  Stage stage;

 private:
  void boot();
  void start();
  void reload();

  std::filesystem::path configFile_;
  Disk disk_;
  std::unique_ptr<HotUpdateManager> updates_;
  std::unique_ptr<Runtime> runtime_;
  bool reloadWanted_ = false;
  bool exited_ = false;
};

}  // namespace pemo
