/*
 * Puts the app's requests to the host and evens out the differences between Android, iOS and the
 * desktop. Most operations look at the profile first, then call the host through `checked`, which
 * logs a failure, and finally choose a fallback. Addresses pass `mayOpen` before they reach the
 * host. The larger operations, such as sharing the screen, are chains of the smaller ones.
 */
#include "platform/host_bridge.h"

#include "base/coding.h"
#include "base/log.h"
#include "platform/device_id.h"

namespace pemo {
namespace {

constexpr int kEmulatorCheckVersion = 1;
constexpr const char* kScreenshotFile = "screenshot.png";

constexpr const char* kWeChatPackage = "com.tencent.mm";
constexpr const char* kWeChatLauncher = "com.tencent.mm.ui.LauncherUI";
constexpr const char* kWeChatScheme = "weixin://";
constexpr const char* kQQPackage = "com.tencent.mobileqq";
constexpr const char* kQQLitePackage = "com.tencent.qqlite";
constexpr const char* kQQScheme = "mqq://";

}  // namespace

// `Answer` is a bool or an optional. For an optional only emptiness counts as failure: an
// `std::optional<bool>` that holds false is a valid answer and is not logged.
template <class Answer>
Answer HostBridge::checked(std::string_view operation, Answer answer) {
  if (!answer) log_.print("host call {} failed", operation);
  return answer;
}

std::string HostBridge::getDeviceId() {
  // A desktop host is not even asked, so no failure is logged there; an empty answer from a phone
  // ends at the same stored id.
  const auto id = onPhone() ? checked("getDeviceId", host_.getDeviceId()) : std::nullopt;
  return id ? *id : storedDeviceId(store_);
}

std::string HostBridge::getMobileType() {
  if (!onPhone()) return "windows";
  if (options_.appCurVersion == kEmulatorCheckVersion && isSimulator()) return "模拟器";
  return checked("getMobileType", host_.getMobileType()).value_or("未知设备");
}

bool HostBridge::isSimulator() {
  return onAndroid() && checked("isSimulator", host_.isSimulator()).value_or(false);
}

std::optional<NetStatus> HostBridge::getNetStatus() {
  return onPhone() ? checked("getNetStatus", host_.getNetStatus()) : NetStatus::wifi;
}

void HostBridge::copy(const std::string& text) {
  if (phoneOffers("copy")) checked("copy", host_.copy(text));
}

std::optional<std::string> HostBridge::getClipText() {
  return phoneOffers("getClipText") ? checked("getClipText", host_.getClipText()) : std::nullopt;
}

// On iOS any answer from the host becomes `unknow`, whether true or false. Only on Android does
// the value decide between `saved` and `failed`.
PhotoResult HostBridge::savePhoto(const std::string& path) {
  if (!phoneOffers("savePhoto")) return PhotoResult::unavailable;
  const auto saved = checked("savePhoto", host_.savePhoto(path));
  if (!saved) return PhotoResult::unavailable;
  if (!onAndroid()) return PhotoResult::unknow;
  return *saved ? PhotoResult::saved : PhotoResult::failed;
}

void HostBridge::saveScreenToPhoto(const std::function<void(PhotoResult)>& callback) {
  const std::filesystem::path file = options_.writableDir / kScreenshotFile;
  // An unset `captureScreen` counts as a failed capture, so the callback still gets a result.
  const bool captured = options_.captureScreen && options_.captureScreen(file);
  const PhotoResult result = captured ? savePhoto(file) : PhotoResult::failed;
  if (callback) callback(result);
}

void HostBridge::openWebView(const std::string& url, int orientation, const std::string& tag) {
  // The desktop takes the `openURL` route, which checks the address itself, so nothing skips
  // `mayOpen`.
  if (!onPhone()) return openURL(url);
  if (mayOpen(url)) checked("openWebView", host_.openWebView(url, orientation, tag));
}

void HostBridge::openURL(const std::string& url) {
  if (mayOpen(url)) checked("openURL", host_.openURL(url));
}

std::optional<bool> HostBridge::checkAppInstall(const std::string& appId) {
  return onPhone() ? checked("checkAppInstall", host_.checkAppInstall(appId)) : std::nullopt;
}

std::optional<bool> HostBridge::checkWeChatInstall() {
  // Android looks an app up by its package name, iOS by its URL scheme.
  return checkAppInstall(onAndroid() ? kWeChatPackage : kWeChatScheme);
}

std::optional<bool> HostBridge::checkQQInstall() {
  if (!onAndroid()) return checkAppInstall(kQQScheme);
  const auto full = checkAppInstall(kQQPackage);
  const auto lite = checkAppInstall(kQQLitePackage);
  // Either edition will do. If the full one is absent or unknown, the answer for the lite one
  // stands: false and true give true, while false and nothing give nothing.
  return full.value_or(false) ? full : lite;
}

void HostBridge::openApp(const std::string& package, const std::string& className) {
  if (onPhone()) checked("openApp", host_.openApp(package, onAndroid() ? className : ""));
}

void HostBridge::openWeChat() {
  openApp(onAndroid() ? kWeChatPackage : kWeChatScheme, kWeChatLauncher);
}

void HostBridge::shareToWeChat(WeChatShare type) {
  // On iOS this merely opens the messenger, and on a desktop it does nothing.
  if (onAndroid()) {
    checked("shareToWeChat", host_.shareToWeChat(type));
  } else if (onPhone()) {
    openWeChat();
    log_.print("shareToWeChat is not offered on iOS");
  }
}

void HostBridge::shareScreenToWeChat(WeChatShare type) {
  // Capturing by reference is sound because `saveScreenToPhoto` runs the callback before it
  // returns.
  saveScreenToPhoto([&](PhotoResult result) {
    // `unknow` has to pass as well, since `savePhoto` does not report `saved` on iOS.
    if (result == PhotoResult::saved || result == PhotoResult::unknow) shareToWeChat(type);
  });
}

// Unlike most calls this one goes to the host under every profile; a desktop host that answers
// false just gets a line in the log.
void HostBridge::weixinAuth() { checked("weixinAuth", host_.weixinAuth()); }

void HostBridge::sharedWXSession(const std::string& imagePath) {
  checked("sharedWXSession", host_.sharedWXSession(imagePath));
}

void HostBridge::registerWakeUpHandler(AttributionHandler handler) {
  // On a desktop the handler is dropped and will not be called, so callers must not wait for it.
  if (onPhone()) host_.registerWakeUpHandler(std::move(handler));
}

void HostBridge::getInstall(int timeoutSeconds, AttributionHandler handler) {
  if (onPhone()) host_.getInstall(timeoutSeconds, std::move(handler));
}

// For operations whose absence on a desktop is worth a log line; the others test `onPhone`
// silently.
bool HostBridge::phoneOffers(std::string_view operation) {
  if (!onPhone()) log_.print("{} is not available on a desktop", operation);
  return onPhone();
}

bool HostBridge::mayOpen(const std::string& url) {
  const bool allowed = isWebAddress(url);
  // The address stays out of the log: some carry the player's token.
  if (!allowed) log_.print("refused to open an address that is not http or https");
  return allowed;
}

}  // namespace pemo
