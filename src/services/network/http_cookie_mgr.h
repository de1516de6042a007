#pragma once

#include <optional>
#include <string>

#include "platform/http_client.h"

namespace pemo {

/// Holds the web service's session cookie: the first that comes, for the host that set it.
class HttpCookieMgr {
 public:
  const std::optional<std::string>& getCookies() const { return cookie_; }
  void setCookie(const HttpResponse& reply);
  /// Adds the cookie to a request that goes to its host.
  void attachTo(HttpRequest& request) const;
  void purge() { cookie_.reset(); }

 private:
  std::optional<std::string> cookie_;
  std::string host_;
};

}  // namespace pemo
