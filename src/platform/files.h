#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace pemo {

/// Finds resources such as "res/hall/bg.png" along the search paths, and knows the one directory
/// that the app may write to.
class Files {
 public:
  /// `packageDir` holds the packaged `res/`; `writableDir` is created if need be.
  Files(std::filesystem::path packageDir, std::filesystem::path writableDir);

  const std::filesystem::path& packageDir() const { return packageDir_; }
  const std::filesystem::path& writableDir() const { return writableDir_; }

  /// Puts a directory in front of the others, or moves it there.
  void addSearchPath(const std::filesystem::path& directory);
  void removeSearchPath(const std::filesystem::path& directory);

  /// Where a resource lies. A path that is absolute or climbs with ".." is never found.
  std::optional<std::filesystem::path> locate(std::string_view resource) const;
  bool exists(std::string_view resource) const { return locate(resource).has_value(); }
  /// The resources at any depth below a folder, sorted and each once.
  std::vector<std::string> list(std::string_view folder) const;
  std::optional<std::string> read(std::string_view resource) const;
  /// Throws an `Error` that names the resource when it is absent or malformed.
  Json readJson(std::string_view resource) const;

 private:
  std::filesystem::path packageDir_;
  std::filesystem::path writableDir_;
  std::vector<std::filesystem::path> searchPaths_;
};

/// True for a relative path with forward slashes that stays below the directory it starts in.
bool isContainedPath(std::string_view path);

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces a file in one step: a crash leaves the old content or the new. The file is readable by
/// its owner only, and its directory is created if need be.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& path, std::string_view content);

/// The directory of the running program, which holds the packaged `res/`.
std::filesystem::path programDir();

}  // namespace pemo
