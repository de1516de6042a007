/*
 * Runs tasks on the scheduler. Each outermost task gets a job that awaited tasks share through
 * their promises, so whichever of them waits parks its handle there. The job's step asks the
 * parked condition and resumes that handle; a finished task passes control to its caller.
 */
#include "engine/coroutine.h"

#include "base/log.h"
#include "engine/scheduler.h"

namespace pemo {

/// Drives one outermost task and those that it awaits.
class CoroutineJob final : public Job, public std::enable_shared_from_this<CoroutineJob> {
 public:
  // The body counts as waiting from the outset, so the first `resume` starts it.
  CoroutineJob(Log& log, Task body) : log_(log), body_(std::move(body)), waiting_(body_.handle_) {
    body_.handle_.promise().job = this;
  }

  void park(std::coroutine_handle<> waiting, std::function<bool(float)> isOver) {
    waiting_ = waiting;
    isOver_ = std::move(isOver);
  }

  void resume() {
    if (isStopped() || !waiting_) return;
    // A new number makes the enders of earlier waits void.
    ++waitNumber_;
    isOver_ = nullptr;
    // Emptied before the body continues, so a `resume` from within the body does nothing.
    std::exchange(waiting_, nullptr).resume();
    if (!body_.handle_.done()) return;
    stop();
    // Rethrows what the body threw, now that the job has stopped, so that it reaches the log.
    log_.guard("coroutine", [this] { body_.await_resume(); });
  }

  /// A callback that ends the coming wait and no other, even before that wait has begun.
  std::function<void()> nextWaitEnder() {
    return [self = weak_from_this(), number = ++waitNumber_] {
      const auto job = self.lock();
      if (!job || job->waitNumber_ != number) return;
      // Counts even if the body is still running and `resume` does nothing; `WaitForCallback`
      // reads the change as "already done".
      ++job->waitNumber_;
      job->resume();
    };
  }

  unsigned waitNumber() const { return waitNumber_; }

 private:
  void step(float dt) override {
    if (isOver_ && isOver_(dt)) resume();
  }

  Log& log_;
  Task body_;
  std::coroutine_handle<> waiting_;  ///< Null while the body runs.
  std::function<bool(float)> isOver_;
  unsigned waitNumber_ = 0;
};

Task::Handle Task::await_suspend(Handle caller) {
  // Passing the job on lets a wait at any depth park on it.
  handle_.promise().job = caller.promise().job;
  handle_.promise().caller = caller;
  return handle_;
}

void Task::await_resume() const {
  if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

Coroutine::Coroutine(Scheduler& scheduler, Task body) {
  auto job = std::make_shared<CoroutineJob>(scheduler.log(), std::move(body));
  job_ = job;
  scheduler.add(std::move(job));
}

bool Coroutine::isAlive() const {
  const auto job = job_.lock();
  return job && !job->isStopped();
}

void Coroutine::resume() const {
  if (const auto job = job_.lock()) job->resume();
}

void Coroutine::cleanup() const {
  if (const auto job = job_.lock()) job->stop();
}

std::weak_ptr<Job> Coroutine::job() const { return job_; }

void Wait::await_suspend(Task::Handle waiting) {
  waiting.promise().job->park(waiting, std::move(isOver));
}

Wait WaitForFrames(int count) {
  return {.isOver = [count](float) mutable { return --count <= 0; }};
}

Wait WaitForSeconds(float seconds) {
  // The first call returns before subtracting, so that frame's time is not counted: 0.5 seconds at
  // 0.25 a frame end at the third call.
  return {.isOver = [left = double{seconds}, first = true](float dt) mutable {
    return !std::exchange(first, false) && (left -= dt) <= kTimeSlack;
  }};
}

Wait WaitForFuncResult(std::function<bool()> isOver) {
  return {.isOver = [isOver = std::move(isOver)](float) { return isOver(); }};
}

Wait WaitForResume() { return {}; }

bool WaitForCallback::await_suspend(Task::Handle waiting) {
  CoroutineJob& job = *waiting.promise().job;
  auto done = job.nextWaitEnder();
  const unsigned number = job.waitNumber();
  start_(std::move(done));
  // The callback came while `start_` was running, so the task goes on without suspending. A
  // stopped job is parked instead and never resumed.
  if (job.waitNumber() != number && !job.isStopped()) return false;
  job.park(waiting, nullptr);
  return true;
}

}  // namespace pemo
