#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/tracked.h"
#include "engine/timer.h"
#include "services/network/http_cookie_mgr.h"

namespace pemo {

class Files;
class Frontend;

/// Fetches single files into FILEDOWNLOAD in the writable directory.
class FileDownloader : public Tracked {
 public:
  /// Gets the file, or nothing after a failure.
  using Callback = std::function<void(std::optional<std::filesystem::path>)>;

  FileDownloader(HttpClient& http, HttpCookieMgr& cookies, const Files& files, Frontend& frontend,
                 Scheduler& scheduler)
      : http_(http), cookies_(cookies), files_(files), frontend_(frontend), timer_(scheduler) {}

  /// Throws unless `fileName` is a plain name.
  void create(const std::string& url, const std::string& fileName, Callback callback,
              bool bLoading = false);
  /// The promoter's code picture, from the hall's share address.
  void createPromoterQuickMark(const std::string& shareUrl, const std::string& fileName,
                               Callback callback);

 private:
  void fetch(HttpRequest request, const std::string& fileName, Callback callback, bool bLoading);

  HttpClient& http_;
  HttpCookieMgr& cookies_;
  const Files& files_;
  Frontend& frontend_;
  Timer timer_;
  int finished_ = 0;
};

}  // namespace pemo
