/*
 * Plays the phone's part from a script: each call is noted as text in `calls` and answered from
 * `answers`. Setting `answers.failing` makes calls fail, though they are still noted.
 * `deliverInstall` and `wakeUp` act for the host and run the handlers that `getInstall` and
 * `registerWakeUpHandler` stored.
 */
#include "platform/scripted_phone.h"

#include <utility>

#include <fmt/format.h>

namespace pemo {

void ScriptedPhone::deliverInstall(const std::string& appData) {
  // The handler is taken out before it runs, so it runs once for each `getInstall` and may itself
  // ask again.
  if (const auto handler = std::exchange(onInstall_, nullptr)) handler(appData);
}

void ScriptedPhone::wakeUp(const std::string& appData) {
  // This handler stays, so each wake-up reaches it.
  if (onWakeUp_) onWakeUp_(appData);
}

std::optional<std::string> ScriptedPhone::getDeviceId() {
  return accept("getDeviceId") ? answers.deviceId : std::nullopt;
}

std::optional<std::string> ScriptedPhone::getMobileType() {
  return answer("getMobileType", answers.mobileType);
}

std::optional<bool> ScriptedPhone::isSimulator() {
  return answer("isSimulator", answers.simulator);
}

std::optional<NetStatus> ScriptedPhone::getNetStatus() {
  return answer("getNetStatus", answers.netStatus);
}

bool ScriptedPhone::copy(const std::string& text) {
  // A refused copy leaves the clipboard as it was for `getClipText`.
  if (!accept("copy " + text)) return false;
  answers.clipboard = text;
  return true;
}

std::optional<std::string> ScriptedPhone::getClipText() {
  return answer("getClipText", answers.clipboard);
}

std::optional<bool> ScriptedPhone::savePhoto(const std::string& path) {
  return answer("savePhoto " + path, answers.albumAccepts);
}

bool ScriptedPhone::openWebView(const std::string& url, int orientation, const std::string& tag) {
  return accept(fmt::format("openWebView {} {} {}", url, orientation, tag));
}

bool ScriptedPhone::openURL(const std::string& url) { return accept("openURL " + url); }

void ScriptedPhone::keepScreenOn() { accept("keepScreenOn"); }

std::optional<bool> ScriptedPhone::checkAppInstall(const std::string& appId) {
  return answer("checkAppInstall " + appId, answers.installedApps.contains(appId));
}

bool ScriptedPhone::openApp(const std::string& package, const std::string& className) {
  // The space depends on the class name: "openApp a.b Main", but "openApp a.b" without one.
  return accept("openApp " + package + (className.empty() ? "" : " ") + className);
}

bool ScriptedPhone::shareToWeChat(WeChatShare type) {
  return accept(fmt::format("shareToWeChat {}", static_cast<int>(type)));
}

bool ScriptedPhone::isWeixinInstalled() {
  // A failing phone also reads as one without the app.
  return accept("isWeixinInstalled") && answers.weixinInstalled;
}

bool ScriptedPhone::weixinAuth() { return accept("weixinAuth"); }

bool ScriptedPhone::sharedWXSession(const std::string& imagePath) {
  return accept("sharedWXSession " + imagePath);
}

void ScriptedPhone::registerWakeUpHandler(AttributionHandler handler) {
  if (accept("registerWakeUpHandler")) onWakeUp_ = std::move(handler);
}

void ScriptedPhone::getInstall(int timeoutSeconds, AttributionHandler handler) {
  // The time-out is only noted; the handler waits until `deliverInstall`. When refused, an earlier
  // handler stays in place.
  if (accept(fmt::format("getInstall {}", timeoutSeconds))) onInstall_ = std::move(handler);
}

bool ScriptedPhone::accept(std::string call) {
  calls.push_back(std::move(call));
  return !answers.failing;
}

}  // namespace pemo
