#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pemo {

class Log;

/// Small values that survive a restart. Reads come from memory. Each write is committed before it
/// returns, without waiting for the disk, so there is nothing to flush. Not for secrets.
class KeyValueStore {
 public:
  /// A damaged file counts as empty. Where none can be made, the values last for this run.
  KeyValueStore(const std::filesystem::path& file, Log& log);
  ~KeyValueStore();

  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  /// `fallback` also when the value is no whole number.
  std::int64_t getInteger(std::string_view key, std::int64_t fallback = 0) const;

  void setString(std::string_view key, std::string_view value);
  void setInteger(std::string_view key, std::int64_t value);

 private:
  class Database;

  Log& log_;
  std::map<std::string, std::string, std::less<>> values_;
  std::unique_ptr<Database> database_;
};

}  // namespace pemo
