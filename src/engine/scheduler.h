#pragma once

#include <memory>
#include <vector>

namespace pemo {

class Log;

/// Sums of frame times miss round durations by about this much.
inline constexpr float kTimeSlack = 1e-4f;

/// Something that is stepped once a frame until it stops: an action, a timer or a coroutine.
class Job {
 public:
  virtual ~Job() = default;

  /// Safe at any time, also from inside the job's own step.
  void stop() { stopped_ = true; }
  bool isStopped() const { return stopped_; }

 private:
  friend class Scheduler;
  virtual void step(float dt) = 0;

  bool stopped_ = false;
};

/// Steps jobs in the order in which they were added. One added during a step first runs in the
/// next. A job that throws is logged and stopped.
class Scheduler {
 public:
  explicit Scheduler(Log& log) : log_(log) {}

  Log& log() const { return log_; }

  void add(std::shared_ptr<Job> job) { jobs_.push_back(std::move(job)); }
  void step(float dt);
  /// Frees the stopped jobs. Never call it from inside one.
  void sweep();
  std::size_t jobCount() const;

 private:
  Log& log_;
  std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace pemo
