#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/host.h"

namespace pemo {

/// A phone for tests and the driver: it gives the answers that were set, notes each call and opens
/// nothing. What a phone reports later is played through `HostCallbacks`.
class ScriptedPhone final : public Host {
 public:
  struct Answers {
    std::optional<std::string> deviceId;  ///< Without one, each installation makes its own.
    std::string mobileType = "Scripted Phone";
    bool simulator = false;
    NetStatus netStatus = NetStatus::wifi;
    std::string clipboard;
    bool albumAccepts = true;
    bool weixinInstalled = true;
    std::set<std::string> installedApps;
    bool failing = false;  ///< Every call that can fail does.
  };

  Answers answers;
  /// Each call's name and arguments, joined by blanks: "openWebView http://a.test 1 default".
  std::vector<std::string> calls;

  /// Play the install-attribution service's part; nothing happens unless the app has asked.
  void deliverInstall(const std::string& appData);
  void wakeUp(const std::string& appData);

  std::optional<std::string> getDeviceId() override;
  std::optional<std::string> getMobileType() override;
  std::optional<bool> isSimulator() override;
  std::optional<NetStatus> getNetStatus() override;
  bool copy(const std::string& text) override;
  std::optional<std::string> getClipText() override;
  std::optional<bool> savePhoto(const std::string& path) override;
  bool openWebView(const std::string& url, int orientation, const std::string& tag) override;
  bool openURL(const std::string& url) override;
  void keepScreenOn() override;
  std::optional<bool> checkAppInstall(const std::string& appId) override;
  bool openApp(const std::string& package, const std::string& className) override;
  bool shareToWeChat(WeChatShare type) override;
  bool isWeixinInstalled() override;
  bool weixinAuth() override;
  bool sharedWXSession(const std::string& imagePath) override;
  void registerWakeUpHandler(AttributionHandler handler) override;
  void getInstall(int timeoutSeconds, AttributionHandler handler) override;

 private:
  /// Notes a call; true when it is to succeed.
  bool accept(std::string call);

  template <class Value>
  std::optional<Value> answer(std::string call, Value value) {
    return accept(std::move(call)) ? std::optional(std::move(value)) : std::nullopt;
  }

  AttributionHandler onInstall_;
  AttributionHandler onWakeUp_;
};

}  // namespace pemo
