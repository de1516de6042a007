#include "app/attribution.h"

#include "base/json.h"
#include "base/log.h"
#include "base/num_ex.h"
#include "base/tracked.h"
#include "platform/host_bridge.h"
#include "services/config/settings.h"

namespace pemo {
namespace {

constexpr int kTimeoutSeconds = 5;

/// The parameters are an object in a JSON text in an object.
Json::Object parametersOf(std::string_view appData) {
  const Json outer = Json::tryParse(appData).value_or(Json());
  const Json* bindData = outer.find("bindData");
  if (!bindData || !bindData->isString()) return {};
  const auto inner = Json::tryParse(bindData->asString());
  return inner && inner->isObject() ? inner->members() : Json::Object();
}

std::string textOf(const Json& value) { return value.isString() ? value.asString() : value.dump(); }

}  // namespace

void askForAttribution(const Tracked& owner, HostBridge& host, Settings& settings, Log& log) {
  host.registerWakeUpHandler(whileAlive(owner, [&log](const std::string& appData) {
    for (const auto& [key, value] : parametersOf(appData))
      log.print("wake-up {} {}", key, textOf(value));
  }));
  host.getInstall(kTimeoutSeconds, whileAlive(owner, [&log, &settings](const std::string& appData) {
                    log.print("install {}", appData);
                    for (const auto& [key, value] : parametersOf(appData)) {
                      const auto number = NumEx::parseAmount(textOf(value));
                      if (key == "flag_id") settings.attribution_flag_id = textOf(value);
                      if (key == "flag_type" && number && std::in_range<int>(*number)) {
                        settings.attribution_flag_type = static_cast<int>(*number);
                      }
                    }
                  }));
}

}  // namespace pemo
