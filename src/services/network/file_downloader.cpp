/*
 * Downloads a file over HTTP, writes it to disk and hands its path to the callback. Both public
 * calls go through `fetch`, but only `create` attaches the session cookie to the request.
 */
#include "services/network/file_downloader.h"

#include "base/error.h"
#include "platform/files.h"
#include "services/frontend.h"

namespace pemo {

void FileDownloader::create(const std::string& url, const std::string& fileName, Callback callback,
                            bool bLoading) {
  HttpRequest request{.url = url};
  cookies_.attachTo(request);
  fetch(std::move(request), fileName, std::move(callback), bLoading);
}

void FileDownloader::createPromoterQuickMark(const std::string& shareUrl,
                                             const std::string& fileName, Callback callback) {
  fetch({.url = shareUrl + "/t?uuid=11116"}, fileName, std::move(callback), /*bLoading=*/true);
}

void FileDownloader::fetch(HttpRequest request, const std::string& fileName, Callback callback,
                           bool bLoading) {
  constexpr const char* kWait = "file_download";
  // Checked before the overlay is shown, so a bad name throws without leaving it up.
  require(isContainedPath(fileName) && fileName.find('/') == fileName.npos && fileName != ".",
          "{} is no plain file name", fileName);
  const auto file = files_.writableDir() / "FILEDOWNLOAD" / fileName;
  if (bLoading) frontend_.showWait(kWait);
  http_.send(std::move(request), whileAlive(*this, [=, this](const HttpResponse& reply) {
               cookies_.setCookie(reply);
               if (bLoading) frontend_.closeWait(kWait);
               if (!reply.ok() || !writeFileAtomically(file, reply.body))
                 return callback(std::nullopt);
               // Success is reported through a timer, failure directly from the reply. The counter
               // gives each timer its own name, "1", then "2", so that downloads finishing
               // together do not share one.
               timer_.once(std::to_string(++finished_), 0, [=] { callback(file); });
             }));
}

}  // namespace pemo
