/*
 * Keeps accounts, their fields for each game server and some shared flags in one cached Root,
 * stored as JSON in userData.dbt. The first getRoot reads and trims the file, and later calls hand
 * out the same object, so changes live only in memory until save writes it all. Both setUID and
 * setServerID, in either order, must come before get.
 */
#include "tools/devkit/db.h"

#include <algorithm>
#include <vector>

#include "base/error.h"

namespace pemo::devkit {
namespace {

constexpr std::size_t kAccountLimit = 5;

Json writeFields(const DB::Fields& fields) { return Json::Object(fields.begin(), fields.end()); }

DB::Fields readFields(const Json& json) { return {json.members().begin(), json.members().end()}; }

// Players become an array of server and fields pairs, since their keys are integers and JSON
// object keys are strings. The names used here must match those in readRoot.
Json writeRoot(const DB::Root& root) {
  Json::Object accounts;
  for (const auto& [uid, account] : root.accounts) {
    Json::Array players;
    for (const auto& [server, fields] : account.players) {
      players.push_back(Json::Object{{"server", server}, {"fields", writeFields(fields)}});
    }
    accounts.emplace_back(uid,
                          Json::Object{{"loginTime", account.loginTime}, {"players", players}});
  }
  return Json::Object{{"lastLoginUID", root.lastLoginUID},
                      {"lastServerID", root.lastServerID},
                      {"accounts", accounts},
                      {"flags", writeFields(root.flags)}};
}

DB::Root readRoot(const Json& json) {
  DB::Root root{.lastLoginUID = json.at("lastLoginUID").asString(),
                .lastServerID = json.at("lastServerID").asInt(),
                .flags = readFields(json.at("flags"))};
  for (const auto& [uid, stored] : json.at("accounts").members()) {
    DB::Account& account = root.accounts[uid];
    account.loginTime = stored.at("loginTime").asInt64();
    for (const Json& player : stored.at("players").items()) {
      account.players[player.at("server").asInt()] = readFields(player.at("fields"));
    }
  }
  return root;
}

/// Accounts that tie with the last one kept stay too.
void dropSurplusAccounts(DB::Root& root) {
  if (root.accounts.size() <= kAccountLimit) return;
  std::vector<std::int64_t> times;
  for (const auto& [uid, account] : root.accounts) times.push_back(account.loginTime);
  std::ranges::sort(times, std::greater());
  // With login times 90, 80, 70, 60, 50, 50 and 40 the cut-off is the fifth, 50, so six accounts
  // stay and only the 40 goes. The early return above guarantees that a fifth entry exists.
  const std::int64_t cutOff = times[kAccountLimit - 1];
  std::erase_if(root.accounts, [&](const auto& entry) { return entry.second.loginTime < cutOff; });
}

}  // namespace

DB::DB(const Files& files, const Clock& clock, Log& log)
    : file_(files.writableDir() / "userData.dbt"), clock_(clock), log_(log) {}

void DB::setUID(const std::string& uid) {
  require(!uid.empty(), "账号不能为空");
  currentUID_ = uid;
  getRoot().lastLoginUID = uid;
  // Creates the account if it is new. Trimming happens only on loading, so a sixth account stays
  // in memory, and in a saved file, until the next load.
  getRoot().accounts[uid].loginTime = clock_.now();
}

void DB::setServerID(int serverId) {
  currentServerID_ = serverId;
  getRoot().lastServerID = serverId;
}

DB::Fields& DB::get() {
  require(currentServerID_.has_value(),
          "当前游服ID不能为空! 请确保有DB:setServerID 设置当前游服ID");
  require(currentUID_.has_value(), "当前用户ID不能为空! 请确保有DB:setUID 设置当前用户ID");
  // A player not seen before gets an empty map here. Adding other players or accounts later does
  // not invalidate the reference.
  return getRoot().accounts[*currentUID_].players[*currentServerID_];
}

DB::Root& DB::getRoot() {
  if (!staticCache_) dropSurplusAccounts(staticCache_.emplace(load()));
  return *staticCache_;
}

void DB::save() {
  // Going through getRoot means that a save before any other use loads the file first, instead of
  // writing an empty database over it.
  require(writeFileAtomically(file_, writeRoot(getRoot()).dump()), "cannot write {}",
          file_.string());
}

// A missing file gives an empty database, and so does one that fails to parse or convert, after a
// log line. The next save then replaces the bad file.
DB::Root DB::load() const {
  log_.print("数据库路径:{}", file_.string());
  const auto text = readFile(file_);
  if (!text) return {};
  try {
    return readRoot(Json::parse(*text, file_.string()));
  } catch (const Error&) {
    log_.print("bad client db file {}", file_.string());
    return {};
  }
}

}  // namespace pemo::devkit
