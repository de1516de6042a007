#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "base/clock.h"
#include "base/json.h"
#include "base/log.h"
#include "platform/files.h"

namespace pemo::devkit {

/// A local database with a free-form map for each account on each game server.
class DB {
 public:
  using Fields = std::map<std::string, Json>;

  struct Account {
    std::int64_t loginTime = 0;
    std::map<int, Fields> players;  ///< By game server.
  };

  struct Root {
    std::string lastLoginUID;
    int lastServerID = 0;
    std::map<std::string, Account> accounts;
    Fields flags;
  };

  DB(const Files& files, const Clock& clock, Log& log);

  /// Chooses the account and notes the time of its login.
  void setUID(const std::string& uid);
  void setServerID(int serverId);

  /// The current player's map. Throws unless an account and a server have been chosen.
  Fields& get();
  /// Loads the file on first use, keeping the five accounts that logged in last.
  Root& getRoot();
  /// Writes the whole database; nothing else does. Throws when the file cannot be written.
  void save();

 private:
  Root load() const;

  std::filesystem::path file_;
  const Clock& clock_;
  Log& log_;
  std::optional<std::string> currentUID_;
  std::optional<int> currentServerID_;
  std::optional<Root> staticCache_;
};

}  // namespace pemo::devkit
