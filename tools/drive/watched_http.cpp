#include "tools/drive/watched_http.h"

#include <algorithm>

namespace pemo {

HttpClient::RequestId WatchedHttp::send(HttpRequest request, Completion completion) {
  const auto id = std::make_shared<RequestId>();
  *id = client_->send(std::move(request),
                      [this, id, completion = std::move(completion)](const HttpResponse& response) {
                        waited_.erase(*id);
                        if (completion) completion(response);
                      });
  waited_[*id] = 0;
  return *id;
}

void WatchedHttp::cancel(RequestId id) {
  waited_.erase(id);
  client_->cancel(id);
}

void WatchedHttp::addWait(double seconds) {
  for (auto& [id, waited] : waited_) waited += seconds;
}

bool WatchedHttp::isAnyAwaitedLessThan(double seconds) const {
  return std::ranges::any_of(waited_,
                             [seconds](const auto& entry) { return entry.second < seconds; });
}

}  // namespace pemo
