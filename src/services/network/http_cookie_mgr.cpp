/*
 * Picks the session cookie out of raw reply headers and adds it to later requests for the same
 * host.
 */
#include "services/network/http_cookie_mgr.h"

#include "base/coding.h"
#include "base/string_ex.h"

namespace pemo {

void HttpCookieMgr::setCookie(const HttpResponse& reply) {
  constexpr std::string_view kName = "PHPSESSID=";
  const std::string& headers = reply.headers;
  for (auto start = headers.find(kName); !cookie_ && start != headers.npos;
       start = headers.find(kName, start + 1)) {
    auto end = start + kName.size();
    while (end < headers.size() && StringEx::isLetterOrDigit(headers[end])) ++end;
    // Only letters and digits closed by a semicolon count: "PHPSESSID=ab1; path=/" gives
    // "PHPSESSID=ab1", while "PHPSESSID=a-b;" is passed over.
    if (end == headers.size() || headers[end] != ';') continue;
    cookie_ = headers.substr(start, end - start);
    host_ = hostOf(reply.url);
  }
}

void HttpCookieMgr::attachTo(HttpRequest& request) const {
  if (cookie_ && hostOf(request.url) == host_) request.headers.push_back({"cookie", *cookie_});
}

}  // namespace pemo
