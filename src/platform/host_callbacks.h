#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/tracked.h"

namespace pemo {

class Log;

/// The functions that the phone's side calls by name, on the app's thread.
class HostCallbacks {
 public:
  struct Arguments {
    std::vector<std::string> values;

    /// Empty when the host left it out.
    std::string text(std::size_t index) const;
    /// Throws unless it is a whole number, so that a garbled error code is never taken for 0.
    int number(std::size_t index) const;
  };

  using Handler = std::function<void(const Arguments&)>;

  explicit HostCallbacks(Log& log) : log_(log) {}

  /// Defines or replaces a name, for as long as `owner` lives.
  void add(const Tracked& owner, std::string name, Handler handler);

  /// False when the name is unknown. What the handler throws goes to the log.
  bool call(std::string_view name, std::vector<std::string> arguments = {});

 private:
  struct Entry {
    Weak<const Tracked> owner;
    Handler handler;
  };

  Log& log_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace pemo
