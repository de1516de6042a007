#pragma once

#include <filesystem>
#include <string_view>

namespace pemo {

/// Every change that the updater makes to the file system; each gives false when it fails. They
/// are called from the frame loop and from worker threads.
class Disk {
 public:
  using Path = std::filesystem::path;

  virtual ~Disk() = default;

  /// With those above it. A folder that exists is no failure.
  [[nodiscard]] virtual bool makeFolder(const Path& folder);
  /// Creates the file if need be.
  [[nodiscard]] virtual bool append(const Path& file, std::string_view bytes);
  /// Waits until the file's content is on the medium.
  [[nodiscard]] virtual bool sync(const Path& file);
  /// Replaces `to` in one step.
  [[nodiscard]] virtual bool move(const Path& from, const Path& to);
  /// A file, or a folder with its content. One that is absent is no failure.
  virtual bool remove(const Path& path);
};

}  // namespace pemo
