#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "base/crypto.h"
#include "platform/http_client.h"
#include "platform/update/manifest.h"

namespace pemo {

class Disk;
class Log;
class PackageStore;

/// Both from 0 to 100.
struct UpdateProgress {
  double percent = 0;      ///< By size.
  double percentFile = 0;  ///< By the number of files.

  bool operator==(const UpdateProgress&) const = default;
};

/// One attempt to bring files from a mirror into a store's staging folder. Files that an earlier
/// attempt verified are not fetched again. Destroying it ends its requests.
class AssetDownload {
 public:
  AssetDownload(HttpClient& http, Disk& disk, Log& log, const PackageStore& store,
                const std::string& url, const Assets& assets);
  AssetDownload(const AssetDownload&) = delete;
  ~AssetDownload();

  bool isOver() const { return running_.empty(); }
  bool isComplete() const { return verified_ == files_.size(); }
  UpdateProgress progress() const;

 private:
  struct File {
    std::string url;
    Asset asset;
    std::filesystem::path staged;

    std::filesystem::path partial() const { return staged.string() + ".part"; }
  };

  struct Transfer {
    const File& file;
    HttpClient::RequestId request = 0;
    std::uint64_t received = 0;
    Sha256 digest;
  };

  void startMore();
  void start(const File& file);
  void finish(std::list<Transfer>::iterator transfer, const HttpResponse& response);
  void accept(const File& file);
  void reject(const File& file, std::string_view why);

  HttpClient& http_;
  Disk& disk_;
  Log& log_;
  std::vector<File> files_;
  std::list<Transfer> running_;
  std::size_t next_ = 0;
  std::size_t verified_ = 0;
  int failures_ = 0;
  std::uint64_t totalBytes_ = 0;
  std::uint64_t verifiedBytes_ = 0;
};

}  // namespace pemo
