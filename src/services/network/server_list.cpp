#include "services/network/server_list.h"

#include <algorithm>

#include "base/coding.h"
#include "base/error.h"
#include "base/json.h"
#include "base/log.h"
#include "platform/key_value_store.h"
#include "services/config/settings.h"

namespace pemo {
namespace {

constexpr std::string_view kCacheKey = "loadIp";

void eraseFirst(std::vector<std::string>& hosts, const std::string& host) {
  if (const auto found = std::ranges::find(hosts, host); found != hosts.end()) hosts.erase(found);
}

}  // namespace

std::optional<DedicatedAddresses> ServerList::cached() const {
  const std::string text = Base64(settings_.base64Alphabet).decode(store_.getString(kCacheKey));
  const auto cache = Json::tryParse(text);
  if (!cache || !cache->isObject()) return std::nullopt;
  try {
    DedicatedAddresses addresses{cache->get("roleId", ""), cache->get("rechargeAmount", "")};
    if (const Json* hosts = cache->find("ipList")) {
      for (const Json& host : hosts->items()) addresses.ipList.push_back(host.asString());
    }
    return addresses;
  } catch (const Error&) {
    return std::nullopt;
  }
}

void ServerList::cache(const DedicatedAddresses& addresses) {
  const Json cache = Json::Object{
      {"roleId", addresses.roleId},
      {"rechargeAmount", addresses.rechargeAmount},
      {"ipList", Json::Array(addresses.ipList.begin(), addresses.ipList.end())},
  };
  log_.print("刷新缓存 {}", cache.dump());
  store_.setString(kCacheKey, Base64(settings_.base64Alphabet).encode(cache.dump()));
}

bool ServerList::rotate() {
  if (settings_.GAME_IP_LIST.size() <= 1) return false;
  if (auto addresses = cached()) {
    eraseFirst(addresses->ipList, settings_.GAME_SER_HOST);
    cache(*addresses);
  }
  eraseFirst(settings_.GAME_IP_LIST, settings_.GAME_SER_HOST);
  settings_.useHost(settings_.GAME_IP_LIST.front());
  log_.print("切换ip {} of {}", settings_.GAME_SER_HOST, fmt::join(settings_.GAME_IP_LIST, " "));
  return true;
}

}  // namespace pemo
