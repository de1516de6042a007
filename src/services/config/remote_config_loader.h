#pragma once

#include <cstdint>
#include <functional>

#include "platform/http_client.h"
#include "services/config/remote_config.h"

namespace pemo {

class Files;

/// Asks each configuration URL up to twice, beginning with the one that answered last time. When
/// none gives a usable document it falls back to the cached one, and then to the packaged one.
class RemoteConfigLoader {
 public:
  using Done = std::function<void(const RemoteConfig&)>;

  RemoteConfigLoader(const Settings& settings, const Files& files, KeyValueStore& store,
                     HttpClient& http, const Clock& clock)
      : settings_(settings), files_(files), store_(store), http_(http), clock_(clock) {}
  RemoteConfigLoader(const RemoteConfigLoader&) = delete;
  ~RemoteConfigLoader() { http_.cancel(request_); }

  /// Without any URL, `done` runs inside the call.
  void load(Done done);

 private:
  std::int64_t urlCount() const { return std::ssize(settings_.configUrls); }
  void ask();
  void onReply(const HttpResponse& response);
  RemoteConfig fallback() const;

  const Settings& settings_;
  const Files& files_;
  KeyValueStore& store_;
  HttpClient& http_;
  const Clock& clock_;

  Done done_;
  std::int64_t index_ = 1;  ///< From 1, as it is stored.
  std::int64_t failures_ = 0;
  HttpClient::RequestId request_ = 0;
};

}  // namespace pemo
