#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace pemo {

struct Asset {
  std::uint64_t size = 0;
  std::string sha256;  ///< Lower-case hex.

  bool operator==(const Asset&) const = default;
};

/// By their paths relative to the package.
using Assets = std::map<std::string, Asset, std::less<>>;

/// One version of a package: the hall, or a game.
struct Manifest {
  static constexpr std::string_view kFile = "project.manifest";
  static constexpr std::string_view kVersionFile = "version.manifest";  ///< Without the assets.
  static constexpr std::size_t kSizeLimit = 4 << 20;

  /// Nothing for a text that is too long or malformed, or that names a file outside the package.
  static std::optional<Manifest> parse(std::string_view text);
  /// The same for a stored one, which may have outgrown the limit by its mirror's addresses.
  static std::optional<Manifest> parseStored(std::string_view text);
  /// The same for a version file.
  static std::optional<std::string> parseVersion(std::string_view text);
  /// Stands for a package of which the app holds nothing.
  static Manifest blank();

  /// Points the document's three addresses at a package's folder on a mirror.
  void setMirror(const std::string& url);

  std::string version;
  Assets assets;
  Json document;  ///< With every key, so that those unknown here pass through.
};

/// Compares dotted numbers: 1.10 is newer than 1.9, and 1.0.0 is not newer than 1.
bool isNewerVersion(std::string_view version, std::string_view than);

}  // namespace pemo
