#pragma once

#include <array>
#include <concepts>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace pemo {

class Files;
class Log;

/// The app's fixed texts by key. They come from the files that res/config/texts/index.json names,
/// each an object with the maps `CN` and, if it has any, `EN`.
class LocalStr {
 public:
  /// Throws an `Error` when a file is malformed or a key is given twice.
  LocalStr(const Files& files, Log& log);

  /// The Chinese text, its `%s` and `%d` filled with texts or numbers. An unknown key is reported
  /// as missing and gives the empty text.
  template <class... Args>
  std::string get(std::string_view key, const Args&... args) const {
    return getFilled(key, std::array<std::string, sizeof...(Args)>{toArgument(args)...});
  }

  std::string getFilled(std::string_view key, std::span<const std::string> arguments) const;
  bool has(std::string_view key) const { return texts_.contains(key); }

 private:
  template <class T>
  static std::string toArgument(const T& value) {
    if constexpr (std::floating_point<T>) {
      return fmt::format("{:.14g}", value);
    } else if constexpr (std::integral<T>) {
      return std::to_string(value);
    } else {
      return std::string(value);
    }
  }

  Log& log_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace pemo
