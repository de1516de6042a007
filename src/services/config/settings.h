#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile.h"

namespace pemo {

class Files;
class Json;

/// What sets the development build, which is the desktop profile, apart from a phone's.
struct BuildFlags {
  static BuildFlags of(Profile profile);

  int DEBUG = 0;  ///< 2 in the development build.
  bool GAME_DEBUG = false;
  bool SKIP_HOT_UPDATE = false;  ///< Set at run time by the boot scene's skip button.
  bool PRINT_LOG = false;
  bool PRINT_NETWORK_LOG = false;
  bool SEED_ERROR_LOG = true;
  bool PC_BREAK_LINE = false;
};

/// A version of the app, which is written as a number or as a text.
struct AppVersion {
  static AppVersion from(const Json& value);

  /// Two numbers compare by value, anything else byte by byte.
  bool isNewerThan(const AppVersion& other) const;

  std::string text;
  std::optional<double> number;
};

/// The process-wide settings.
struct Settings {
  explicit Settings(Profile profile = Profile::desktop)
      : profile(profile), flags(BuildFlags::of(profile)) {}

  /// The settings of the packaged res/config.txt.
  static Settings packaged(Profile profile, const Files& files);

  /// Takes the values of a config.txt and keeps those that it does not name. Throws an `Error`
  /// that names `source` when the text is malformed.
  void load(std::string_view text, std::string_view source);

  bool isDesktop() const { return profile == Profile::desktop; }

  /// Makes `host` the game server and the host of its web service.
  void useHost(std::string host);

  Profile profile;
  BuildFlags flags;

  // From config.txt.
  AppVersion appVersion;
  int appChannelID = 0;
  int appCurVersion = 0;  ///< 1 turns on the check for an emulator.
  std::vector<std::string> configUrls;

  // From config.txt too; these must equal the server's.
  std::string base64Alphabet;
  std::string requestCheckPrefix;
  std::string requestCheckSuffix;
  std::string chatLinkSalt;
  std::string defaultBankPassword;
  /// The agent whom the shop's list now and then moves near its top.
  std::uint64_t favouredAgentId = 0;

  // From the remote configuration.
  std::vector<std::string> GAME_IP_LIST;
  std::string GAME_SER_HOST;
  int GAME_SER_PORT = 0;
  std::string GAME_HTTP_PORT;  ///< As it stands in a URL, such as ":8080/".
  std::string GAME_HTTP_URL;
  std::string CUSTOMER_SERVICE_URL;
  std::string DOWNLOAD_URL;
  std::string AGENT_IP;
  std::vector<std::string> GET_IP_LIST;
  std::vector<std::string> HOT_UPDATE_URLS;
  std::string HOT_UPDATE_URL;  ///< The chosen mirror.
  std::optional<std::string> MAINTENANCE_NOTICE;

  // From the hall's configuration.
  std::string SHARE_URL;

  // From the install attribution.
  std::optional<std::string> attribution_flag_id;
  std::optional<int> attribution_flag_type;

  // Left by the games for the rest of the run.
  /// The treasure slot's least seconds from a spin request to the stop of its reels; turbo mode
  /// changes it, and it stays so however often the slot is left.
  float treasureRollTime = 0.35f;
};

}  // namespace pemo
