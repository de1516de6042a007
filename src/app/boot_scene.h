#pragma once

#include <functional>

#include "engine/node.h"
#include "services/config/remote_config_loader.h"

namespace pemo {

class App;
class HotUpdateClient;
struct HOTUPDATE;

/// The first thing on the screen. It fetches the remote configuration, chooses a mirror and brings
/// the hall up to date; then it removes itself and starts or restarts the app.
class HotUpdateScene final : public Node {
 public:
  HotUpdateScene(App& app, std::function<void()> start);

 private:
  enum class Restart { no, yes };

  void getGameConfig();
  void checkGameInfo(const RemoteConfig& config);
  void showUpdateGameApp();
  void getHotUpdateUrl(const RemoteConfig& config);
  void initHotUpdate();
  void addDevelopmentButtons();
  void hotUpdateEvent(const HOTUPDATE& event);
  void checkAgain(const std::string& message);
  void offerUpdate();
  void showDownload(const HOTUPDATE& event);
  void exitHotUpdate(Restart restart);

  void setText(std::string_view label, std::string_view text);
  void showState(double percent, std::string_view percentText, std::string_view tip);
  void showLocalVersion();

  App& app_;
  std::function<void()> start_;
  RemoteConfigLoader loader_;
  HotUpdateClient* updater_ = nullptr;
  int checks_ = 0;
};

}  // namespace pemo
