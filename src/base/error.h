#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace pemo {

/// A failed assertion or a piece of malformed data. It ends the handler, tick, action or touch in
/// which it is thrown; `Log::guard` reports it and the app goes on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void failWith(fmt::string_view format, fmt::format_args args);

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
  failWith(format, fmt::make_format_args(args...));
}

/// The project's assertion. It holds in every build.
template <class... Args>
void require(bool condition, fmt::format_string<Args...> format, Args&&... args) {
  if (!condition) [[unlikely]] {
    failWith(format, fmt::make_format_args(args...));
  }
}

}  // namespace pemo
