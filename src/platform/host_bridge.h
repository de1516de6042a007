#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/profile.h"

namespace pemo {

class KeyValueStore;
class Log;

enum class PhotoResult {
  saved,
  failed,
  unknow,       ///< iOS took the picture, and does not tell at once what became of it.
  unavailable,  ///< The desktop profile, or the host call failed.
};

/// What the app asks of the device. Each operation answers at once; under the desktop profile, and
/// when the host fails (which is logged), it gives a fallback.
class HostBridge {
 public:
  struct Options {
    Profile profile = Profile::desktop;
    int appCurVersion = 0;  ///< Of the packaged configuration; at 1, Android emulators are named.
    std::filesystem::path writableDir;
    /// Writes the screen to a PNG file; false when it could not.
    std::function<bool(const std::filesystem::path&)> captureScreen;
  };

  HostBridge(Host& host, KeyValueStore& store, Log& log, Options options)
      : host_(host), store_(store), log_(log), options_(std::move(options)) {}

  Profile profile() const { return options_.profile; }

  /// The host's, or else the stored one.
  std::string getDeviceId();
  std::string getMobileType();
  bool isSimulator();
  std::optional<NetStatus> getNetStatus();
  void keepScreenOn() { host_.keepScreenOn(); }

  void copy(const std::string& text);
  std::optional<std::string> getClipText();

  /// Puts a picture into the album. Its path may lack the leading "/".
  PhotoResult savePhoto(const std::string& path);
  void saveScreenToPhoto(const std::function<void(PhotoResult)>& callback = {});

  /// These two open http and https addresses only. `tag` comes back with `closeWebView`.
  void openWebView(const std::string& url, int orientation, const std::string& tag = "default");
  void openURL(const std::string& url);

  std::optional<bool> checkAppInstall(const std::string& appId);
  std::optional<bool> checkWeChatInstall();
  std::optional<bool> checkQQInstall();
  /// Only Android needs the class.
  void openApp(const std::string& package, const std::string& className = {});
  void openWeChat();
  void shareToWeChat(WeChatShare type);
  void shareScreenToWeChat(WeChatShare type);

  bool isWeixinInstalled() { return host_.isWeixinInstalled(); }
  /// The messenger's login, answered through the callback `onWeixin`.
  void weixinAuth();
  /// Shares a picture to a chat, answered through `onWeixinShared`. The path is as for `savePhoto`.
  void sharedWXSession(const std::string& imagePath);

  /// The install-attribution service, on the phones. It answers later, or never: the handlers must
  /// be safe to call for as long as the host lives.
  void registerWakeUpHandler(AttributionHandler handler);
  void getInstall(int timeoutSeconds, AttributionHandler handler);

 private:
  bool onPhone() const { return isPhone(options_.profile); }
  bool onAndroid() const { return options_.profile == Profile::android; }
  bool phoneOffers(std::string_view operation);
  bool mayOpen(const std::string& url);

  template <class Answer>
  Answer checked(std::string_view operation, Answer answer);

  Host& host_;
  KeyValueStore& store_;
  Log& log_;
  Options options_;
};

}  // namespace pemo
