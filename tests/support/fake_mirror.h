#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/crypto.h"
#include "base/json.h"
#include "platform/http_client.h"

namespace pemo {

/// Contents, by their paths relative to a package.
using Package = std::map<std::string, std::string>;

inline std::string manifestOf(std::string_view version, const Package& package) {
  Json assets = Json::Object{};
  for (const auto& [name, content] : package) {
    assets.set(name, Json::Object{{"size", content.size()}, {"sha256", sha256Hex(content)}});
  }
  return Json(Json::Object{{"version", version}, {"assets", assets}}).dump();
}

/// An HTTP client that answers from memory, in the next poll.
class FakeMirror final : public HttpClient {
 public:
  // The names are appended to `url` as they are, so it has to bring its own trailing slash.
  void publish(const std::string& url, std::string_view version, const Package& package) {
    for (const auto& [name, content] : package) contents[url + name] = content;
    contents[url + "project.manifest"] = manifestOf(version, package);
    contents[url + "version.manifest"] = Json(Json::Object{{"version", version}}).dump();
  }

  RequestId send(HttpRequest request, Completion completion) override {
    requests.push_back(request.url);
    // Ids are the length of `requests` after the push, so the first is 1 and request `id` has its
    // URL at `id - 1`. The list must therefore never be cleared or shortened.
    pending_[requests.size()] = {std::move(request), std::move(completion)};
    return requests.size();
  }

  void cancel(RequestId id) override { pending_.erase(id); }
  bool busy() const override { return !pending_.empty(); }

  void poll() override {
    // `last` is fixed before the loop, so a request that a completion sends waits for the next
    // poll.
    for (RequestId id = 1, last = requests.size(); id <= last; ++id) {
      if (!pending_.contains(id) || holds(requests[id - 1])) continue;
      // Taken out of the map before the call, so that the completion can send or cancel without
      // touching its own entry.
      const auto [request, completion] = pending_.extract(id).mapped();
      completion(answer(request));
    }
  }

  std::map<std::string, std::string> contents;  ///< By URL.
  std::vector<std::string> requests;
  std::function<bool(const std::string& url)> holds = [](const std::string&) { return false; };
  std::function<bool()> fails = [] { return false; };

 private:
  HttpResponse answer(const HttpRequest& request) const {
    using enum HttpResponse::Failure;
    if (fails()) return {.failure = transport};
    const auto found = contents.find(request.url);
    if (found == contents.end()) return {.status = 404};
    const std::string& body = found->second;
    if (body.size() > request.bodyLimit) return {.failure = tooLarge, .status = 200};
    if (!request.sink) return {.status = 200, .body = body};
    return {.failure = request.sink(body) ? none : refusedBySink, .status = 200};
  }

  std::map<RequestId, std::pair<HttpRequest, Completion>> pending_;
};

}  // namespace pemo
