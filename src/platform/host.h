#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pemo {

enum class NetStatus { none = 0, mobileData = 1, wifi = 2 };
enum class WeChatShare { moments = 0, chat = 1 };

/// Receives the install-attribution service's parameters, as JSON text.
using AttributionHandler = std::function<void(const std::string& appData)>;

/// The native shell that the app runs in. Only `HostBridge` calls it, and documents each call.
/// A call that fails gives nothing, or false where it has no result of its own.
class Host {
 public:
  virtual ~Host() = default;

  virtual std::optional<std::string> getDeviceId() = 0;
  virtual std::optional<std::string> getMobileType() = 0;
  virtual std::optional<bool> isSimulator() = 0;
  virtual std::optional<NetStatus> getNetStatus() = 0;
  virtual bool copy(const std::string& text) = 0;
  virtual std::optional<std::string> getClipText() = 0;
  virtual std::optional<bool> savePhoto(const std::string& path) = 0;
  virtual bool openWebView(const std::string& url, int orientation, const std::string& tag) = 0;
  virtual bool openURL(const std::string& url) = 0;
  virtual void keepScreenOn() = 0;

  virtual std::optional<bool> checkAppInstall(const std::string& appId) = 0;
  virtual bool openApp(const std::string& package, const std::string& className) = 0;

  virtual bool shareToWeChat(WeChatShare type) = 0;
  virtual bool isWeixinInstalled() = 0;
  virtual bool weixinAuth() = 0;
  virtual bool sharedWXSession(const std::string& imagePath) = 0;

  virtual void registerWakeUpHandler(AttributionHandler handler) = 0;
  virtual void getInstall(int timeoutSeconds, AttributionHandler handler) = 0;
};

}  // namespace pemo
