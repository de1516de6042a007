/*
 * Carries out the updater's changes to the file system through the C library, POSIX and
 * std::filesystem, and reports every failure as false rather than by an exception.
 */
#include "platform/update/disk.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace pemo {

bool Disk::makeFolder(const Path& folder) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  return !failure;
}

bool Disk::append(const Path& file, std::string_view bytes) {
  std::FILE* stream = std::fopen(file.c_str(), "abe");
  if (!stream) return false;
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1;
  // Closes the stream even after a failed write. Buffered bytes may reach the file only here, so a
  // failed close counts too.
  return std::fclose(stream) == 0 && written;
}

bool Disk::sync(const Path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = ::fsync(descriptor) == 0;
  return ::close(descriptor) == 0 && synced;
}

bool Disk::move(const Path& from, const Path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Disk::remove(const Path& path) {
  std::error_code failure;
  std::filesystem::remove_all(path, failure);
  return !failure;
}

}  // namespace pemo
