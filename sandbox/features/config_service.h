#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The remote configuration, which names this sandbox's own ports, and the small web services to
/// which it points.
class ConfigService final : public Feature {
 public:
  explicit ConfigService(Sandbox& sandbox);

  std::string url() const;

  /// Changes a key of the document.
  void set(std::string_view key, Json value);
  /// Answers with this in place of the document, or with the document again.
  void setFault(std::optional<HttpServer::Reply> reply);

 private:
  HttpServer::Reply answer();

  std::mutex mutex_;
  Json document_;
  std::optional<HttpServer::Reply> fault_;
};

}  // namespace pemo::sandbox
