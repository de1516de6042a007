#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <typeinfo>
#include <vector>

#include "base/clock.h"
#include "base/log.h"
#include "base/random_source.h"
#include "platform/files.h"
#include "protocol/records/common.h"
#include "sandbox/accounts.h"
#include "sandbox/http_server.h"
#include "sandbox/server.h"
#include "sandbox/web_jobs.h"
#include "services/config/settings.h"
#include "services/config/tables.h"

namespace pemo::sandbox {

class Sandbox;

/// One area of the server. Its constructor sets its handlers on the server.
class Feature {
 public:
  explicit Feature(Sandbox& sandbox) : sandbox_(sandbox) {}
  Feature(const Feature&) = delete;
  virtual ~Feature() = default;

  /// Runs after a role login was accepted and the role info sent.
  virtual void onRoleLogin(Connection&, bool /*isReconnect*/) {}
  /// Runs in every poll.
  virtual void tick() {}

 protected:
  Sandbox& sandbox_;
};

/// Stands in for the client's outside parties, on loopback only.
class Sandbox {
 public:
  struct Options {
    std::filesystem::path accountsFile;  ///< Empty: nothing is kept.
    std::uint16_t gamePort = 0;          ///< 0 picks a free one.
    std::uint16_t webPort = 0;
    std::uint64_t seed = 1;
  };

  Sandbox(Options options, const Clock& clock);

  void poll();

  /// `sandbox.feature<Login>()`, for another feature or a test.
  template <class F>
  F& feature() {
    for (const auto& feature : features_) {
      if (auto* found = dynamic_cast<F*>(feature.get())) return *found;
    }
    fail("the sandbox has no such feature");
  }
  const std::vector<std::unique_ptr<Feature>>& features() const { return features_; }

  /// The server's date, `secondsAgo` before now.
  stime date(std::int64_t secondsAgo = 0) const;
  /// The console's line for whatever is refused or dropped because of a limit or a bad request.
  void refused(const Account& account, std::string_view what, std::string_view why);
  /// The same for one who has no account, or is not signed in: `who` names them.
  void refused(std::string_view who, std::string_view what, std::string_view why);
  /// The same for a request that its handler refused by throwing, which a sound client never
  /// sends: its line is also kept in `badRequests`, which tests count among the faults.
  void refusedBadRequest(std::string_view who, std::string_view what, std::string_view why);
  /// Throws unless `bbb` is the digest that belongs to the nonce `aaa`.
  void checkPair(std::string_view aaa, std::string_view bbb) const;

  const Options options;
  const Clock& clock;
  Log log;  ///< Its console.
  RandomSource random;
  // The client's own packaged settings and tables, so that the two always agree.
  const Files files;
  const Settings settings;
  const Tables tables;
  Accounts accounts;
  Server server;
  WebJobs webJobs;                      ///< What the web side hands to this thread.
  std::deque<std::string> badRequests;  ///< The latest, oldest first.

 private:
  template <class F>
  void add() {
    server.setOwner(nameOf(typeid(F)));
    features_.push_back(std::make_unique<F>(*this));
  }
  static std::string nameOf(const std::type_info& type);
  /// Whom a web refusal concerns, in the form of `refused`: the account of the id that the request
  /// gives, else that id, else the client's address.
  std::string whoSent(const HttpServer::Refusal& refusal);
  static std::string refusalLine(std::string_view who, std::string_view what, std::string_view why);
  void addFeatures();

  std::vector<std::unique_ptr<Feature>> features_;
  double nextSave_ = 0;

 public:
  HttpServer web;  ///< Last, so that its threads end before the features that they call.
};

}  // namespace pemo::sandbox
