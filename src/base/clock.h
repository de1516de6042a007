#pragma once

#include <cstdint>

namespace pemo {

/// The time of day and a steady count of seconds, handed to whatever needs either.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Whole seconds since the epoch, by the device's clock.
  virtual std::int64_t now() const = 0;
  /// Seconds since some fixed moment; never goes back.
  virtual double elapsed() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t now() const override;
  double elapsed() const override;
};

/// A clock that moves only when told to.
class SimulatedClock final : public Clock {
 public:
  /// 2026-06-15 04:00:00 UTC.
  static constexpr std::int64_t kDefaultStart = 1'781'496'000;

  explicit SimulatedClock(std::int64_t start = kDefaultStart) : start_(start) {}

  std::int64_t now() const override { return start_ + static_cast<std::int64_t>(elapsed_); }
  double elapsed() const override { return elapsed_; }
  void advance(double seconds) { elapsed_ += seconds; }

 private:
  std::int64_t start_;
  double elapsed_ = 0;
};

}  // namespace pemo
