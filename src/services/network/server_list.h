#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pemo {

class KeyValueStore;
class Log;
struct Settings;

/// The game-server addresses that the server hands to one role, kept between runs.
struct DedicatedAddresses {
  std::string roleId;
  std::string rechargeAmount;
  std::vector<std::string> ipList;
};

/// The game-server addresses in the settings, and the stored dedicated ones.
class ServerList {
 public:
  ServerList(Settings& settings, KeyValueStore& store, Log& log)
      : settings_(settings), store_(store), log_(log) {}

  /// A damaged cache counts as absent.
  std::optional<DedicatedAddresses> cached() const;
  void cache(const DedicatedAddresses& addresses);

  /// Forgets the current host, also in the cache, and moves on to the next. False, and nothing
  /// changes, when it is the last one.
  bool rotate();

 private:
  Settings& settings_;
  KeyValueStore& store_;
  Log& log_;
};

}  // namespace pemo
