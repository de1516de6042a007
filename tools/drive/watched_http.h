#pragma once

#include <map>

#include "platform/http_client.h"

namespace pemo {

/// An HTTP client that keeps count of how long time has held for each request in flight.
class WatchedHttp final : public HttpClient {
 public:
  explicit WatchedHttp(std::unique_ptr<HttpClient> client) : client_(std::move(client)) {}

  RequestId send(HttpRequest request, Completion completion) override;
  void cancel(RequestId id) override;
  void poll() override { client_->poll(); }
  bool busy() const override { return client_->busy(); }

  void addWait(double seconds);
  bool isAnyAwaitedLessThan(double seconds) const;

 private:
  std::map<RequestId, double> waited_;
  std::unique_ptr<HttpClient> client_;  ///< Goes first: what its callbacks own may still cancel.
};

}  // namespace pemo
