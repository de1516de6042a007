/*
 * Brings the local package up to the mirror's version as a state machine. Calls such as `update`
 * and `downloadFailedAssets` only note a wish or change the state; `poll` and the HTTP replies do
 * the work. A check reads the version file and, if needed, the manifest; a download stages the
 * changed files, and the store commits them on another thread. The listener hears of each outcome
 * through `enter`, and a failed update rests until `downloadFailedAssets` asks for another try.
 */
#include "platform/update/asset_updater.h"

#include "base/clock.h"
#include "platform/files.h"

namespace pemo {
namespace {

constexpr double kManifestStallSeconds = 10;
constexpr double kShortestPause = 1;
constexpr double kLongestPause = 30;

}  // namespace

AssetUpdater::AssetUpdater(const UpdateServices& services, std::string url, std::string path,
                           Listener listener)
    : services_(services),
      url_(std::move(url)),
      listener_(std::move(listener)),
      store_(services.files, services.disk, std::move(path)) {
  openStore();
}

AssetUpdater::~AssetUpdater() { services_.http.cancel(request_); }

void AssetUpdater::checkUpdate() {
  if (state_ == State::idle) state_ = State::starting;
}

void AssetUpdater::update() {
  wantsDownload_ = true;
  checkUpdate();
}

void AssetUpdater::downloadFailedAssets() {
  if (state_ != State::failed) return;
  // From 0, failures in a row wait 1, 2, 4, 8, 16 and then 30 seconds, until `settle` sets the
  // pause back to 0. A pause above 0 is also how `onManifest` knows a retry.
  pause_ = std::clamp(pause_ * 2, kShortestPause, kLongestPause);
  retryAt_ = services_.clock.elapsed() + pause_;
  state_ = State::pausing;
}

void AssetUpdater::poll() {
  using namespace std::chrono_literals;
  // The order lets one poll carry an update through several states: when every file is staged
  // already, it begins the download, finds it complete and starts the commit.
  if (state_ == State::starting) beginCheck();
  if (state_ == State::outdated && wantsDownload_) beginDownload();
  if (state_ == State::pausing && services_.clock.elapsed() >= retryAt_) retry();
  if (state_ == State::downloading) followDownload();
  if (state_ == State::committing && commit_.wait_for(0s) == std::future_status::ready) endCommit();
}

bool AssetUpdater::busy() const {
  return state_ == State::starting || state_ == State::downloading || state_ == State::committing ||
         (state_ == State::outdated && wantsDownload_);
}

void AssetUpdater::openStore() {
  local_ = store_.open();
  if (!local_) return;
  services_.files.addSearchPath(PackageStore::root(services_.files));
  local_->setMirror(url_);
  if (!store_.save(*local_)) local_.reset();
}

void AssetUpdater::beginCheck() {
  if (!local_) openStore();
  if (!local_) return settle(Code::noLocalManifest);
  fetch(Manifest::kVersionFile, &AssetUpdater::onVersion);
}

void AssetUpdater::fetch(std::string_view file,
                         void (AssetUpdater::*handler)(const HttpResponse&)) {
  state_ = State::checking;
  request_ = services_.http.send({.url = url_ + std::string(file),
                                  .stallTimeout = kManifestStallSeconds,
                                  .bodyLimit = Manifest::kSizeLimit},
                                 std::bind_front(handler, this));
}

/// The version file only saves fetching the manifest, so its failure is none of the check.
void AssetUpdater::onVersion(const HttpResponse& response) {
  const auto version = response.ok() ? Manifest::parseVersion(response.body) : std::nullopt;
  if (!version || isNewerVersion(*version, local_->version)) {
    return fetch(Manifest::kFile, &AssetUpdater::onManifest);
  }
  remoteVersion_ = *version;
  settle(Code::alreadyUpToDate);
}

void AssetUpdater::onManifest(const HttpResponse& response) {
  const bool isRetry = pause_ > 0;
  auto manifest = response.ok() ? store_.parse(response.body) : std::nullopt;
  if (!manifest) {
    if (isRetry) return enter(State::failed, Code::updateFailed);
    // A body over the size limit did arrive, so it counts as an unusable manifest and not as a
    // failed download.
    const bool arrived = response.status == HttpResponse::kOk &&
                         (response.ok() || response.failure == HttpResponse::Failure::tooLarge);
    return settle(arrived ? Code::manifestParseFailed : Code::manifestDownloadFailed);
  }
  remoteVersion_ = manifest->version;
  if (!isNewerVersion(remoteVersion_, local_->version)) return settle(Code::alreadyUpToDate);

  remote_ = std::move(manifest);
  remote_->setMirror(url_);
  remote_->document.set("searchPaths", Json::Array{});
  totalSize_ = 0;
  for (const auto& [name, asset] : store_.changes(*local_, *remote_)) totalSize_ += asset.size;
  if (!isRetry) enter(State::outdated, Code::newVersionFound);
  // Asked after `enter`, because the listener may have called `update` on hearing of the new
  // version. On a retry the wish still stands, since only `settle` withdraws it.
  if (wantsDownload_) beginDownload();
}

void AssetUpdater::settle(Code code) {
  // Both are cleared before the listener is told, so that an `update` it calls from there starts a
  // fresh check and is not wiped out.
  wantsDownload_ = false;
  pause_ = 0;
  enter(State::idle, code);
}

void AssetUpdater::retry() {
  // `endCommit` leaves `remote_` in place on failure, so the commit can run again without a
  // download.
  if (store_.isInterrupted()) return beginCommit();
  // The files may have failed because the mirror has moved on to another version.
  fetch(Manifest::kFile, &AssetUpdater::onManifest);
}

void AssetUpdater::beginDownload() {
  download_.emplace(services_.http, services_.disk, services_.log, store_, url_,
                    store_.changes(*local_, *remote_));
  progress_ = download_->progress();
  enter(State::downloading, Code::progress);
}

void AssetUpdater::followDownload() {
  if (download_->isOver() && !download_->isComplete()) {
    download_.reset();
    return enter(State::failed, Code::updateFailed);
  }
  if (const UpdateProgress progress = download_->progress(); progress != progress_) {
    progress_ = progress;
    enter(State::downloading, Code::progress);
  }
  if (download_->isComplete()) beginCommit();
}

void AssetUpdater::beginCommit() {
  download_.reset();
  state_ = State::committing;
  // The thread works with the store and both manifests, so nothing else may change them until
  // `poll` finds the future ready; the `committing` state sees to that.
  commit_ = std::async(std::launch::async, [this] { return store_.commit(*local_, *remote_); });
}

void AssetUpdater::endCommit() {
  if (!commit_.get()) return enter(State::failed, Code::updateFailed);
  local_ = std::exchange(remote_, std::nullopt);
  settle(Code::updateFinished);
}

void AssetUpdater::enter(State state, Code code) {
  // Set first, as the listener may call back: `downloadFailedAssets` does nothing unless the state
  // is already `failed`.
  state_ = state;
  listener_({code, totalSize_, progress_});
}

}  // namespace pemo
