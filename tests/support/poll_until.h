#pragma once

#include <chrono>
#include <thread>

namespace pemo {

/// Calls `poll` until `done`, for what waits on the system or on another thread. False on giving
/// up.
template <class Poll, class Done>
[[nodiscard]] bool pollUntil(Poll poll, Done done) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  for (poll(); !done(); poll()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(200us);
  }
  return true;
}

}  // namespace pemo
