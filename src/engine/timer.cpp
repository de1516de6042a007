/*
 * Runs callbacks at intervals as jobs of the scheduler. The scheduler owns the jobs, while a timer
 * holds weak references by tag, so a finished job can be freed by a sweep and leaves an expired
 * entry here.
 */
#include "engine/timer.h"

#include "base/log.h"
#include "engine/scheduler.h"

namespace pemo {
namespace {

class TimerJob final : public Job {
 public:
  TimerJob(Log& log, float interval, TickHandler tick, std::function<void()> onEnd)
      : log_(log), interval_(interval), tick_(std::move(tick)), onEnd_(std::move(onEnd)) {}

 private:
  void step(float dt) override {
    if (interval_ <= kTimeSlack) return fire(dt);
    // The remainder carries over: at an interval of 0.1, a frame of 0.25 ticks twice and leaves
    // 0.05.
    for (elapsed_ += dt; !isStopped() && elapsed_ >= interval_ - kTimeSlack;
         elapsed_ -= interval_) {
      fire(interval_);
    }
  }

  void fire(float elapsed) {
    // A tick that throws leaves this as it is, so the timer goes on.
    Tick verdict = Tick::again;
    log_.guard("timer", [&] { verdict = tick_(elapsed); });
    // A tick that stops or replaces its own timer ends it without `onEnd`.
    if (verdict == Tick::again || isStopped()) return;
    // Comes first, so that the timer no longer counts as running inside `onEnd`.
    stop();
    if (onEnd_) onEnd_();
  }

  Log& log_;
  float interval_;
  double elapsed_ = 0;
  TickHandler tick_;
  std::function<void()> onEnd_;
};

}  // namespace

void Timer::start(std::string_view tag, float interval, TickHandler tick,
                  std::function<void()> onEnd) {
  stop(tag);
  // Drops the entries of timers that ended by themselves, which would otherwise pile up under
  // unused tags.
  std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
  auto job =
      std::make_shared<TimerJob>(scheduler_.log(), interval, std::move(tick), std::move(onEnd));
  entries_.emplace(tag, job);
  scheduler_.add(std::move(job));
}

void Timer::once(std::string_view tag, float delay, std::function<void()> callback) {
  start(tag, delay, [] { return Tick::stop; }, std::move(callback));
}

void Timer::stop(std::string_view tag) {
  const auto entry = entries_.find(tag);
  if (entry == entries_.end()) return;
  if (const auto job = entry->second.lock()) job->stop();
  entries_.erase(entry);
}

void Timer::stopAll() {
  while (!entries_.empty()) stop(entries_.begin()->first);
}

bool Timer::isRunning(std::string_view tag) const {
  const auto entry = entries_.find(tag);
  const auto job = entry == entries_.end() ? nullptr : entry->second.lock();
  return job && !job->isStopped();
}

}  // namespace pemo
