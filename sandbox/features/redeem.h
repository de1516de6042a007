#pragma once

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
  /// On the game server's thread, which the accounts belong to.
  HttpServer::Reply answer(const HttpServer::Request& request);
  Json redeem(const HttpServer::Request& request);
};

}  // namespace pemo::sandbox
