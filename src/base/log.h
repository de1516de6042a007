#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace pemo {

/// The app's log. It also counts caught errors and absent resources, which tests must expect.
/// Secrets never go in: records are logged through their masked dump.
class Log {
 public:
  struct Options {
    bool console = false;  ///< Print lines on stderr. Errors and absent resources always are.
    bool debug = false;    ///< Let `debug` lines through.
    bool keep = true;      ///< Keep the latest lines in `history`.
  };

  static constexpr std::size_t kHistoryLimit = 1000;

  void configure(Options options) { options_ = options; }

  template <class... Args>
  void print(fmt::format_string<Args...> format, Args&&... args) {
    write(fmt::vformat(format, fmt::make_format_args(args...)), options_.console);
  }

  template <class... Args>
  void debug(fmt::format_string<Args...> format, Args&&... args) {
    if (options_.debug) print(format, std::forward<Args>(args)...);
  }

  /// Reports a fault in the client or in its data that was survived.
  void error(std::string_view where, std::string_view what);

  /// Reports a picture, clip, sound or text that was asked for and is absent, once for each.
  void missing(std::string_view resource);

  /// Runs `body`; whatever it throws is reported and goes no further. False if it threw.
  template <class Body>
  bool guard(std::string_view where, Body&& body) {
    try {
      body();
      return true;
    } catch (const std::exception& failure) {
      error(where, failure.what());
      return false;
    }
  }

  /// The latest lines, oldest first (`g_error_log`).
  const std::deque<std::string>& history() const { return history_; }
  const std::deque<std::string>& errors() const { return errors_; }
  std::size_t errorCount() const { return errorCount_; }
  const std::set<std::string, std::less<>>& missingResources() const { return missing_; }

  /// Forgets the errors and absent resources reported so far.
  void clearFaults();

 private:
  void write(std::string line, bool toConsole);

  Options options_;
  std::deque<std::string> history_;
  std::deque<std::string> errors_;
  std::size_t errorCount_ = 0;
  std::set<std::string, std::less<>> missing_;
};

}  // namespace pemo
