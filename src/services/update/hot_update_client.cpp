#include "services/update/hot_update_client.h"

#include "platform/update/asset_updater.h"

namespace pemo {

using enum HOTUPDATE::Type;
using enum UPDATE_STATUS;

UpdateRequest UpdateRequest::hall(const std::string& mirror) {
  return {std::string(kHallTag), mirror, ""};
}

UpdateRequest UpdateRequest::game(const std::string& mirror, const std::string& tag) {
  const std::string path = fmt::format("{}{}/", PackageStore::kGamesFolder, tag);
  return {tag, mirror + path, path};
}

std::string sizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kKilobyte = 1024;
  constexpr std::uint64_t kLargestInKilobytes = 1'000'000;
  if (bytes <= kLargestInKilobytes) return fmt::format("{}KB", (bytes + kKilobyte - 1) / kKilobyte);
  return fmt::format("{:.2f}M", static_cast<double>(bytes) / (kKilobyte * kKilobyte));
}

/// Turns the asset updater's events into the client's status and events.
class HotUpdateClient::Translator {
 public:
  explicit Translator(HotUpdateClient& client) : client_(client) {}

  void operator()(const AssetUpdater::Event& event) const {
    using enum AssetUpdater::Code;
    if (client_.released_) return;
    client_.totalSize_ = event.totalSize;
    switch (event.code) {
      case noLocalManifest:
        return checkError("读取本地配置文件失败");
      case manifestDownloadFailed:
        return checkError("本机未提供此游戏的资源清单");
      case manifestParseFailed:
        return checkError("解析远程热更配置失败");
      case newVersionFound:
        return report(OLD, {.eventType = NEW_VERSION_FOUND, .totalSize = event.totalSize});
      case alreadyUpToDate:
        client_.upToDate_ = true;
        return report(FINISH, {.eventType = ALREADY_UP_TO_DATE});
      case progress:
        client_.status_ = UPDATING;
        client_.percent_ = event.progress.percent;
        client_.percentFile_ = event.progress.percentFile;
        return client_.sendProgress();
      case updateFinished:
        return report(FINISH, {.eventType = UPDATE_FINISHED});
      case updateFailed:
        return report(FAILED, {.eventType = UPDATE_FAILED, .totalSize = event.totalSize});
    }
  }

 private:
  void checkError(std::string message) const {
    report(ERROR, {.eventType = CHECK_ERROR, .message = std::move(message)});
  }

  void report(UPDATE_STATUS status, HOTUPDATE event) const {
    client_.status_ = status;
    client_.send(std::move(event));
  }

  HotUpdateClient& client_;
};

HotUpdateClient::HotUpdateClient(UpdateRequest request, const UpdateServices& services,
                                 HotUpdateEvent& events)
    : request_(std::move(request)),
      events_(events),
      updater_(std::make_unique<AssetUpdater>(services, request_.url, request_.path,
                                              Translator(*this))) {}

HotUpdateClient::~HotUpdateClient() = default;

void HotUpdateClient::checkUpdate() {
  if (released_) return;
  switch (status_) {
    case OLD:
      return send({.eventType = NEW_VERSION_FOUND, .totalSize = totalSize_});
    case UPDATING:
      return sendProgress();
    case FAILED:
      return send({.eventType = UPDATE_FAILED});
    case FINISH:
      return send({.eventType = ALREADY_UP_TO_DATE});
    case UNCHECK:
    case ERROR:
      return updater_->checkUpdate();
  }
}

void HotUpdateClient::startUpdate() {
  if (released_) return;
  if (status_ == UPDATING || status_ == FINISH) return checkUpdate();
  if (status_ == FAILED) return downloadFailedAssets();
  status_ = UPDATING;
  updater_->update();
}

void HotUpdateClient::downloadFailedAssets() {
  if (released_ || status_ != FAILED) return;
  status_ = UPDATING;
  updater_->downloadFailedAssets();
}

std::string HotUpdateClient::getDownloadSize() const {
  const double bytes = std::ceil(percent_ * static_cast<double>(totalSize_) / 100);
  return sizeText(static_cast<std::uint64_t>(bytes));
}

std::string HotUpdateClient::getLocalVersion() const {
  return upToDate_ || released_ ? getRemoteVersion() : updater_->localVersion();
}

std::string HotUpdateClient::getRemoteVersion() const {
  return released_ ? "" : updater_->remoteVersion();
}

void HotUpdateClient::poll() {
  if (released_) return updater_.reset();
  updater_->poll();
}

bool HotUpdateClient::busy() const { return !released_ && updater_->busy(); }

void HotUpdateClient::send(HOTUPDATE event) {
  event.tag = request_.tag;
  events_.sendEvent(event);
}

void HotUpdateClient::sendProgress() {
  send({.eventType = UPDATE_PROGRESSION, .percent = percent_, .percentFile = percentFile_});
}

}  // namespace pemo
