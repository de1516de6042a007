#pragma once

#include <filesystem>
#include <vector>

#include <sys/types.h>

#include "platform/host.h"

namespace pemo {

/// The user's pictures folder, as the desktop has it set.
std::filesystem::path userPicturesDir();

/// Stands in for a phone with what a desktop has: its clipboard (once a window is open), its
/// browser for the web view and a folder for the album. No other app is ever installed, and no
/// install parameters ever come.
class DesktopHost final : public Host {
 public:
  explicit DesktopHost(std::filesystem::path album = userPicturesDir())
      : album_(std::move(album)) {}

  std::optional<std::string> getDeviceId() override { return std::nullopt; }
  std::optional<std::string> getMobileType() override;
  std::optional<bool> isSimulator() override { return false; }
  std::optional<NetStatus> getNetStatus() override { return NetStatus::wifi; }
  bool copy(const std::string& text) override;
  std::optional<std::string> getClipText() override;
  std::optional<bool> savePhoto(const std::string& path) override;
  bool openWebView(const std::string& url, int, const std::string&) override {
    return openURL(url);
  }
  bool openURL(const std::string& url) override;
  void keepScreenOn() override;

  std::optional<bool> checkAppInstall(const std::string&) override { return false; }
  bool openApp(const std::string&, const std::string&) override { return false; }
  bool shareToWeChat(WeChatShare) override { return false; }
  bool isWeixinInstalled() override { return false; }
  bool weixinAuth() override { return false; }
  bool sharedWXSession(const std::string&) override { return false; }
  void registerWakeUpHandler(AttributionHandler) override {}
  void getInstall(int, AttributionHandler) override {}

 private:
  std::filesystem::path album_;
  std::vector<pid_t> openers_;  ///< Started and not yet reaped.
};

}  // namespace pemo
