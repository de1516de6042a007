/*
 * Reads the system clock for the date and the steady clock for intervals, so setting the device's
 * time leaves elapsed() undisturbed.
 */
#include "base/clock.h"

#include <chrono>

namespace pemo {

std::int64_t SystemClock::now() const {
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

double SystemClock::elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace pemo
