/*
 * Fetches a set of files from one mirror, several at a time, and keeps those whose size and digest
 * match the manifest. The constructor starts the first requests; from then on each `finish` frees
 * a place and calls `startMore`, so the HTTP client's callbacks drive the work to its end. Bytes
 * go to a partial file while they are hashed, and a file gets its staged name only once it is
 * verified.
 */
#include "platform/update/asset_download.h"

#include "base/coding.h"
#include "base/log.h"
#include "platform/update/disk.h"
#include "platform/update/package_store.h"

namespace pemo {
namespace {

constexpr std::size_t kParallelFiles = 6;
/// An attempt ends after so many, rather than ask a broken mirror for every file in turn.
constexpr int kFailureLimit = 8;

std::string encodePath(std::string_view path) {
  std::string encoded;
  for (const char& character : path) {
    encoded += character == '/' ? "/" : percentEncode({&character, 1});
  }
  return encoded;
}

double percentOf(std::uint64_t part, std::uint64_t whole) {
  return whole == 0 ? 100 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

AssetDownload::AssetDownload(HttpClient& http, Disk& disk, Log& log, const PackageStore& store,
                             const std::string& url, const Assets& assets)
    : http_(http), disk_(disk), log_(log) {
  for (const auto& [name, asset] : assets) {
    files_.push_back({url + encodePath(name), asset, store.stagedFile(name, asset)});
    totalBytes_ += asset.size;
  }
  // Only now, with `files_` at its full length: transfers refer to its elements, which a growing
  // vector would move.
  startMore();
}

AssetDownload::~AssetDownload() {
  // The sink and the callback of each request hold `this`, so no request may outlive it.
  for (const Transfer& transfer : running_) http_.cancel(transfer.request);
}

UpdateProgress AssetDownload::progress() const {
  std::uint64_t bytes = verifiedBytes_;
  for (const Transfer& transfer : running_) bytes += transfer.received;
  return {percentOf(bytes, totalBytes_), percentOf(verified_, files_.size())};
}

void AssetDownload::startMore() {
  while (next_ < files_.size() && running_.size() < kParallelFiles && failures_ < kFailureLimit) {
    const File& file = files_[next_++];
    std::error_code absent;
    // A staged name is given only after the digest matched, so a file from an earlier attempt is
    // recognised by its size alone. For an absent file `file_size` gives the largest value, which
    // fits no real file.
    if (std::filesystem::file_size(file.staged, absent) == file.asset.size) {
      accept(file);
    } else {
      start(file);
    }
  }
}

void AssetDownload::start(const File& file) {
  // The sink only appends, so what an earlier attempt left must go first.
  if (!disk_.makeFolder(file.staged.parent_path()) || !disk_.remove(file.partial()) ||
      !disk_.append(file.partial(), {})) {
    return reject(file, "it cannot be stored");
  }
  // The callbacks keep this iterator, which in a list stays valid while other transfers come and
  // go.
  const auto transfer = running_.insert(running_.end(), {.file = file});
  const auto sink = [this, transfer](std::string_view piece) {
    transfer->digest.update(piece);
    transfer->received += piece.size();
    return disk_.append(transfer->file.partial(), piece);
  };
  transfer->request =
      http_.send({.url = file.url, .bodyLimit = file.asset.size, .sink = sink},
                 [this, transfer](const HttpResponse& response) { finish(transfer, response); });
}

void AssetDownload::finish(std::list<Transfer>::iterator transfer, const HttpResponse& response) {
  const File& file = transfer->file;
  if (!response.ok()) {
    reject(file, fmt::format("status {} {}", response.status, response.reason));
  } else if (Asset{transfer->received, transfer->digest.hex()} != file.asset) {
    reject(file, "it is damaged");
  } else if (!disk_.move(file.partial(), file.staged)) {
    reject(file, "it cannot be stored");
  } else {
    accept(file);
  }
  running_.erase(transfer);
  startMore();
}

void AssetDownload::accept(const File& file) {
  ++verified_;
  verifiedBytes_ += file.asset.size;
}

void AssetDownload::reject(const File& file, std::string_view why) {
  ++failures_;
  disk_.remove(file.partial());
  log_.print("cannot update {}: {}", file.url, why);
}

}  // namespace pemo
