#pragma once

#include <cstdint>
#include <ctime>

#include "base/clock.h"

namespace pemo {

/// Counts the processor time that this process has used, so that a limit on a computation does not
/// run out while the app is suspended.
class ProcessorClock final : public Clock {
 public:
  std::int64_t now() const override { return SystemClock().now(); }
  double elapsed() const override { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
};

}  // namespace pemo
