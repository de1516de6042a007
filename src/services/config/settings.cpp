#include "services/config/settings.h"

#include "base/error.h"
#include "base/json.h"
#include "platform/files.h"

namespace pemo {
namespace {

constexpr std::string_view kConfigFile = "res/config.txt";
constexpr int kDevelopmentDebugLevel = 2;

}  // namespace

BuildFlags BuildFlags::of(Profile profile) {
  if (profile != Profile::desktop) return {};
  return {.DEBUG = kDevelopmentDebugLevel,
          .GAME_DEBUG = true,
          .PRINT_LOG = true,
          .PRINT_NETWORK_LOG = true,
          .PC_BREAK_LINE = true};
}

AppVersion AppVersion::from(const Json& value) {
  if (!value.isNumber()) return {.text = value.asString()};
  return {.text = fmt::format("{:.14g}", value.asDouble()), .number = value.asDouble()};
}

bool AppVersion::isNewerThan(const AppVersion& other) const {
  return number && other.number ? *number > *other.number : text > other.text;
}

Settings Settings::packaged(Profile profile, const Files& files) {
  // It describes the installed app, so no update may stand in for it.
  const auto text = readFile(files.packageDir() / kConfigFile);
  require(text.has_value(), "no find path: {}", kConfigFile);
  Settings settings(profile);
  settings.load(*text, kConfigFile);
  return settings;
}

void Settings::load(std::string_view text, std::string_view source) {
  const Json config = Json::parse(text, source);
  if (!config.isObject()) config.reject("expected an object");

  if (const Json* version = config.find("version")) appVersion = AppVersion::from(*version);
  appChannelID = config.get("channel_id", appChannelID);
  appCurVersion = config.get("appCurVersion", appCurVersion);
  if (const Json* urls = config.find("url")) {
    configUrls.clear();
    for (const Json& url : urls->items()) configUrls.push_back(url.asString());
  }
  base64Alphabet = config.get("base64_alphabet", base64Alphabet);
  requestCheckPrefix = config.get("request_check_prefix", requestCheckPrefix);
  requestCheckSuffix = config.get("request_check_suffix", requestCheckSuffix);
  chatLinkSalt = config.get("chat_link_salt", chatLinkSalt);
  defaultBankPassword = config.get("default_bank_password", defaultBankPassword);
  if (const Json* agent = config.find("favoured_agent_id")) favouredAgentId = agent->asUint64();
}

void Settings::useHost(std::string host) {
  GAME_HTTP_URL = "http://" + host + GAME_HTTP_PORT;
  GAME_SER_HOST = std::move(host);
}

}  // namespace pemo
