/*
 * Resolves resource names against an ordered list of directories and reads what it finds. `locate`
 * is the gate for `read` and `readJson`: it refuses names that could leave a search path, then
 * takes the first match. The free functions below work on plain paths without that check, and
 * `writeFileAtomically` replaces a file by way of a draft.
 */
#include "platform/files.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include <stdlib.h>
#include <unistd.h>

#include "base/error.h"

namespace pemo {

namespace fs = std::filesystem;

Files::Files(fs::path packageDir, fs::path writableDir)
    : packageDir_(std::move(packageDir)),
      writableDir_(std::move(writableDir)),
      searchPaths_{packageDir_} {
  std::error_code ignored;  // Each later write reports its own failure.
  fs::create_directories(writableDir_, ignored);
}

void Files::addSearchPath(const fs::path& directory) {
  // Removing it first keeps a directory from being listed twice. The front is searched first, so
  // the latest addition overrides the package.
  removeSearchPath(directory);
  searchPaths_.insert(searchPaths_.begin(), directory);
}

void Files::removeSearchPath(const fs::path& directory) { std::erase(searchPaths_, directory); }

std::optional<fs::path> Files::locate(std::string_view resource) const {
  if (!isContainedPath(resource)) return std::nullopt;
  for (const fs::path& directory : searchPaths_) {
    std::error_code ignored;
    if (fs::path path = directory / resource; fs::is_regular_file(path, ignored)) return path;
  }
  return std::nullopt;
}

std::vector<std::string> Files::list(std::string_view folder) const {
  if (!isContainedPath(folder)) return {};
  std::set<std::string> found;
  for (const fs::path& directory : searchPaths_) {
    std::error_code ignored;
    // A folder missing from one search path gives an empty iteration, not an exception.
    for (const auto& entry : fs::recursive_directory_iterator(directory / folder, ignored)) {
      if (!entry.is_regular_file(ignored)) continue;
      found.insert(entry.path().lexically_relative(directory).generic_string());
    }
  }
  return {found.begin(), found.end()};
}

std::optional<std::string> Files::read(std::string_view resource) const {
  const auto path = locate(resource);
  return path ? readFile(*path) : std::nullopt;
}

Json Files::readJson(std::string_view resource) const {
  const auto text = read(resource);
  require(text.has_value(), "{}: no such file", resource);
  return Json::parse(*text, resource);
}

bool isContainedPath(std::string_view path) {
  using namespace std::string_view_literals;
  // The test for ".." is on the text, so even "a..b.png" is refused. The `sv` suffix keeps the NUL
  // in the set, where a C string would end before it.
  return !path.empty() && !path.starts_with('/') && path.find("..") == path.npos &&
         path.find_first_of("\\:\0"sv) == path.npos;
}

std::optional<std::string> readFile(const fs::path& path) {
  std::error_code ignored;
  std::ifstream file(path, std::ios::binary);
  // On Linux a stream can open a directory too, hence the second test.
  if (!file || !fs::is_regular_file(path, ignored)) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

bool writeFileAtomically(const fs::path& path, std::string_view content) {
  std::error_code failure;
  fs::create_directories(path.parent_path(), failure);
  // The draft lies beside the target because a rename replaces a file in one step only within one
  // file system. `mkstemp` fills in the X's and makes the file owner-only.
  std::string draft = path.string() + ".XXXXXX";
  const int file = ::mkstemp(draft.data());
  if (file < 0) return false;

  while (!content.empty()) {
    // A write may take just part of the content; the loop goes on with the rest.
    const ssize_t written = ::write(file, content.data(), content.size());
    if (written <= 0) break;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  // The content must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  const bool flushed = content.empty() && ::fsync(file) == 0;
  const bool replaced =
      ::close(file) == 0 && flushed && std::rename(draft.c_str(), path.c_str()) == 0;
  if (!replaced) fs::remove(draft, failure);
  return replaced;
}

fs::path programDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace pemo
