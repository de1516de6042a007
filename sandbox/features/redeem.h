#pragma once

#include <deque>
#include <functional>
#include <future>
#include <mutex>

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The web service's redeem codes. Each gives its coins into the bank, once for each account.
class Redeem final : public Feature {
 public:
  struct Code {
    std::string_view text;
    std::int64_t coins;
  };
  static constexpr Code kCodes[] = {
      {"PEMO2027", 50'000}, {"XINCHUN88", 88'888}, {"LUCKY666", 6'666}};

  explicit Redeem(Sandbox& sandbox);

 private:
  using Job = std::packaged_task<HttpServer::Reply()>;

  /// On the web server's thread: the accounts belong to the game server's, which does the work.
  HttpServer::Reply queue(const HttpServer::Request& request);
  void tick() override;
  Json redeem(const HttpServer::Request& request);

  std::mutex mutex_;
  std::deque<Job> jobs_;
};

}  // namespace pemo::sandbox
