#include "services/config/remote_config.h"

#include "base/error.h"
#include "base/json.h"
#include "base/num_ex.h"
#include "platform/key_value_store.h"

namespace pemo {
namespace {

constexpr int kLargestPort = 65535;

std::vector<std::string> textsOf(const Json& list) {
  std::vector<std::string> texts;
  for (const Json& item : list.items()) texts.push_back(item.asString());
  return texts;
}

std::vector<std::string> optionalTexts(const Json& document, std::string_view key) {
  const Json* list = document.find(key);
  return list && list->isArray() ? textsOf(*list) : std::vector<std::string>{};
}

std::string optionalText(const Json& document, std::string_view key) {
  const Json* text = document.find(key);
  return text && text->isString() ? text->asString() : "";
}

int portOf(const Json& value) {
  const auto port = value.isString() ? NumEx::parseInteger(value.asString()) : value.asInt64();
  if (!port || *port < 1 || *port > kLargestPort) value.reject("expected a port");
  return static_cast<int>(*port);
}

/// Any value but false and null sets the flag, 0 too.
bool showsMaintenance(const Json& document) {
  const Json* shown = document.find("isShowMaintenance");
  return shown && !shown->isNull() && *shown != Json(false);
}

std::optional<std::string> noticeOf(const Json& document) {
  const Json* notice = document.find("maintenanceNotice");
  return notice && notice->isString() ? std::optional(notice->asString()) : std::nullopt;
}

RemoteConfig read(const Json& document, Profile profile) {
  const Json& webPort = document.at("GAME_HTTP_PORT");
  RemoteConfig config{
      .gamePort = portOf(document.at("GAME_SER_PORT")),
      .webPort = webPort.isString() ? webPort.asString() : std::to_string(portOf(webPort)),
      .gameHosts = textsOf(document.at("GAME_IP_LIST")),
      .customerServiceUrl = optionalText(document, "CUSTOMER_SERVICE_URL"),
      .downloadUrl = optionalText(document, "downloadURL"),
      .agentUrl = optionalText(document, "AGENT_IP"),
      .addressServices = optionalTexts(document, "GET_IP_LIST"),
      .showsMaintenance = showsMaintenance(document),
      .maintenanceNotice = noticeOf(document),
      .gameKey = optionalText(document, "GameKey"),
      .mirrors = textsOf(document.at("HOT_UPDATE_URLS")),
      .listedDevices = textsOf(document.at("baimingdan")),
      .listedDevicesMirrors = optionalTexts(document, "HOT_UPDATE_URLS_BMD"),
  };
  require(!config.gameHosts.empty() && !config.mirrors.empty(), "no server or no mirror");
  if (isPhone(profile)) {
    const std::string key = fmt::format("appVersion_{}", platformName(profile));
    config.newestApp = AppVersion::from(document.at(key));
  }
  return config;
}

}  // namespace

std::optional<RemoteConfig> RemoteConfig::parse(std::string_view text, Profile profile) {
  try {
    return read(Json::parse(text, "remote configuration"), profile);
  } catch (const Error&) {
    return std::nullopt;
  }
}

void RemoteConfig::apply(Settings& settings, KeyValueStore& store,
                         std::span<const std::string> dedicated) const {
  settings.GAME_SER_PORT = gamePort;
  settings.GAME_HTTP_PORT = ":" + webPort + "/";
  settings.CUSTOMER_SERVICE_URL = customerServiceUrl;
  settings.DOWNLOAD_URL = downloadUrl;
  settings.GET_IP_LIST = addressServices;
  if (showsMaintenance) settings.MAINTENANCE_NOTICE = maintenanceNotice;
  if (!gameKey.empty()) store.setString("GameKey", gameKey);

  settings.GAME_IP_LIST = gameHosts;
  settings.GAME_IP_LIST.insert(settings.GAME_IP_LIST.begin(), dedicated.rbegin(), dedicated.rend());
  settings.useHost(settings.GAME_IP_LIST.front());
  settings.AGENT_IP = agentUrl.empty() ? settings.GAME_HTTP_URL : agentUrl;
}

const std::vector<std::string>& RemoteConfig::mirrorsFor(const std::string& deviceId) const {
  const bool listed = std::ranges::find(listedDevices, deviceId) != listedDevices.end();
  return listed && !listedDevicesMirrors.empty() ? listedDevicesMirrors : mirrors;
}

}  // namespace pemo
