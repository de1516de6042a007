#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/config/settings.h"

namespace pemo {

class KeyValueStore;

/// The document in which the operator names the servers, the mirrors and the newest app version.
struct RemoteConfig {
  /// Nothing when the text is no JSON object, or lacks something that the app needs.
  static std::optional<RemoteConfig> parse(std::string_view text, Profile profile);

  /// Takes the document into the settings. The `dedicated` addresses go in front of its own.
  void apply(Settings& settings, KeyValueStore& store,
             std::span<const std::string> dedicated) const;

  /// Never empty.
  const std::vector<std::string>& mirrorsFor(const std::string& deviceId) const;

  int gamePort = 0;
  std::string webPort;
  std::vector<std::string> gameHosts;
  std::string customerServiceUrl;
  std::string downloadUrl;
  std::string agentUrl;
  std::vector<std::string> addressServices;
  /// Then `maintenanceNotice` replaces the notice held, and its absence clears that.
  bool showsMaintenance = false;
  std::optional<std::string> maintenanceNotice;
  std::string gameKey;
  std::optional<AppVersion> newestApp;  ///< Of this platform; the desktop has none.
  std::vector<std::string> mirrors;
  std::vector<std::string> listedDevices;
  std::vector<std::string> listedDevicesMirrors;
};

}  // namespace pemo
