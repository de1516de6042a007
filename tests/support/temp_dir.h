/*
 * Creates a uniquely named directory under the system's temporary one and removes it with all its
 * contents on destruction.
 */
#pragma once

#include <filesystem>
#include <string>

#include <stdlib.h>

#include "base/error.h"

namespace pemo {

/// A fresh directory that goes away with the object.
class TempDir {
 public:
  TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "hall-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real name only afterwards.
    require(::mkdtemp(pattern.data()) != nullptr, "cannot create {}", pattern);
    path_ = pattern;
  }
  // A copy would remove the same directory a second time, under the other's feet.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace pemo
