#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "platform/update/asset_download.h"
#include "platform/update/package_store.h"
#include "platform/update/update_services.h"

namespace pemo {

/// Brings one package up to date against its manifest on a mirror. Creating it puts the downloads
/// in front of the packaged files and writes the cached manifest.
class AssetUpdater {
 public:
  enum class Code {
    noLocalManifest,
    manifestDownloadFailed,
    manifestParseFailed,
    newVersionFound,
    alreadyUpToDate,
    progress,
    updateFinished,
    updateFailed,
  };

  struct Event {
    Code code;
    std::uint64_t totalSize = 0;  ///< Of the whole download, in bytes.
    UpdateProgress progress;
  };

  /// Called from `poll` or from the HTTP client's; it may call the updater but not destroy it.
  using Listener = std::function<void(const Event&)>;

  /// `url` is the package's folder on the mirror, `path` as for `PackageStore`.
  AssetUpdater(const UpdateServices& services, std::string url, std::string path,
               Listener listener);
  ~AssetUpdater();

  /// Does nothing while a check or a download is under way.
  void checkUpdate();
  /// Downloads the newer version, after a check if there was none.
  void update();
  /// Tries again after a pause, which grows with each failure.
  void downloadFailedAssets();

  /// Once a frame.
  void poll();
  /// True while it has work that is neither a pause nor an HTTP request.
  bool busy() const;

  /// Empty while unknown.
  std::string localVersion() const { return local_ ? local_->version : ""; }
  const std::string& remoteVersion() const { return remoteVersion_; }

 private:
  enum class State { idle, starting, checking, outdated, downloading, committing, failed, pausing };

  void openStore();
  void beginCheck();
  void fetch(std::string_view file, void (AssetUpdater::*handler)(const HttpResponse&));
  void onVersion(const HttpResponse& response);
  void onManifest(const HttpResponse& response);
  void settle(Code code);
  void retry();
  void beginDownload();
  void followDownload();
  void beginCommit();
  void endCommit();
  void enter(State state, Code code);

  UpdateServices services_;
  std::string url_;
  Listener listener_;
  PackageStore store_;

  State state_ = State::idle;
  bool wantsDownload_ = false;
  std::optional<Manifest> local_;
  std::optional<Manifest> remote_;  ///< Only a newer one.
  std::string remoteVersion_;
  std::uint64_t totalSize_ = 0;
  UpdateProgress progress_;
  double pause_ = 0;  ///< Seconds; 0 until a download has failed.
  double retryAt_ = 0;

  HttpClient::RequestId request_ = 0;
  std::optional<AssetDownload> download_;
  std::future<bool> commit_;  ///< Last, so that its thread ends before what it reads.
};

}  // namespace pemo
