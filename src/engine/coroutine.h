#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace pemo {

class CoroutineJob;
class Job;
class Scheduler;

/// A body that runs across frames. It starts when a node starts it or another task awaits it:
///
///     Task Board::cascade() {
///       co_await explode();
///       co_await WaitForSeconds(0.3f);
///     }
///     startCoroutine(cascade());
///
/// A task outlives the call that made it, so take arguments by value.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    /// Hands control back to the awaiting task, if there is one.
    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle ended) noexcept {
        return ended.promise().caller;
      }
    };

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    CoroutineJob* job = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class CoroutineJob;
  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A handle to a started task. Dropping it leaves the task running.
class Coroutine {
 public:
  Coroutine() = default;
  /// Hands `body` to the scheduler; it begins with the first `resume`.
  Coroutine(Scheduler& scheduler, Task body);

  bool isAlive() const;
  /// Continues the body at once, whatever it waits for. Does nothing to one that runs or has ended.
  void resume() const;
  /// Ends it. One that is running goes on to its next wait and no further.
  void cleanup() const;
  std::weak_ptr<Job> job() const;

 private:
  std::weak_ptr<CoroutineJob> job_;
};

/// Waits until `isOver`, asked once a frame with the frame's seconds, says so.
struct [[nodiscard]] Wait : std::suspend_always {
  std::function<bool(float dt)> isOver;

  void await_suspend(Task::Handle waiting);
};

/// Continues at the `count`th frame from now, at the earliest at the next.
Wait WaitForFrames(int count);
/// Waits one frame and then `seconds`.
Wait WaitForSeconds(float seconds);
Wait WaitForFuncResult(std::function<bool()> isOver);
/// Waits for `Coroutine::resume`.
Wait WaitForResume();

/// Turns a callback into a wait. The task continues inside the first call of `done`; later calls,
/// and calls after the task has ended, do nothing.
///
///     co_await WaitForCallback([&](auto done) { reel.stop(done); });
class [[nodiscard]] WaitForCallback : public std::suspend_always {
 public:
  explicit WaitForCallback(std::function<void(std::function<void()> done)> start)
      : start_(std::move(start)) {}

  bool await_suspend(Task::Handle waiting);

 private:
  std::function<void(std::function<void()>)> start_;
};

}  // namespace pemo
