#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/node.h"
#include "platform/http_client.h"

namespace pemo {

/// Chooses the first mirror after the first that answers. The first is never asked: it is the
/// choice when no other has answered in time.
class MirrorRace final : public Node {
 public:
  using Done = std::function<void(const std::string& mirror)>;

  /// `mirrors` is not empty. The node removes itself and calls `done` once.
  MirrorRace(Stage& stage, HttpClient& http, std::span<const std::string> mirrors, Done done);

 private:
  void choose(const std::string& mirror);
  void onCleanup() override;

  HttpClient& http_;
  Done done_;
  std::vector<HttpClient::RequestId> requests_;
};

}  // namespace pemo
