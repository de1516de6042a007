/*
 * Asks the host for the install's parameters and for wake-ups, and sends both answers through the
 * app's host callbacks by name. The install answer ends in the attribution settings and the log,
 * the wake-up answer only in the log. Both callbacks are added before the host is asked, so that
 * an early answer finds them.
 */
#include "app/attribution.h"

#include "app/app.h"
#include "base/json.h"
#include "base/num_ex.h"
#include "base/string_ex.h"

namespace pemo {
namespace {

constexpr int kTimeoutSeconds = 5;

/// The parameters are an object in a JSON text in an object.
Json::Object parametersOf(std::string_view appData) {
  // Text that does not parse, or a bindData that is missing or no string, gives no parameters. The
  // string itself is parsed a second time, so {"bindData":"{\"flag_type\":3}"} yields flag_type
  // with the value 3.
  const Json outer = Json::tryParse(appData).value_or(Json());
  const Json* bindData = outer.find("bindData");
  if (!bindData || !bindData->isString()) return {};
  const auto inner = Json::tryParse(bindData->asString());
  return inner && inner->isObject() ? inner->members() : Json::Object();
}

// A number is dumped as text, so that 3 and "3" are read alike.
std::string textOf(const Json& value) { return value.isString() ? value.asString() : value.dump(); }

void wakeupCallback(std::string_view appData, Log& log) {
  for (const auto& [key, value] : parametersOf(appData))
    log.print("wake-up {} {}", key, textOf(value));
}

void installCallback(std::string_view appData, Settings& settings, Log& log) {
  log.print("install {}", appData);
  for (const auto& [key, value] : parametersOf(appData)) {
    const auto number = NumEx::parseInteger(textOf(value));
    if (key == "flag_id") settings.attribution_flag_id = textOf(value);
    // A value that is no integer, or that does not fit an int, leaves the setting as it was.
    if (key == "flag_type" && number && std::in_range<int>(*number)) {
      settings.attribution_flag_type = static_cast<int>(*number);
    }
  }
}

}  // namespace

void askForAttribution(App& app) {
  app.hostCallbacks.add(app, "wakeupCallback", [&app](const auto& arguments) {
    wakeupCallback(StringEx::join(arguments.values, " "), app.log);
  });
  app.hostCallbacks.add(app, "installCallback", [&app](const auto& arguments) {
    installCallback(StringEx::join(arguments.values, " "), app.settings, app.log);
  });

  const auto passTo = [&app](std::string_view callback) {
    return whileAlive(app, [&app, callback](const std::string& appData) {
      app.hostCallbacks.call(callback, {appData});
    });
  };
  app.host.registerWakeUpHandler(passTo("wakeupCallback"));
  app.host.getInstall(kTimeoutSeconds, passTo("installCallback"));
}

}  // namespace pemo
