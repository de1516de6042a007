#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace pemo {

class Job;
class Scheduler;

enum class Tick { again, stop };

/// A timer's callback. It may take the elapsed seconds, and may return a `Tick`.
class TickHandler {
 public:
  template <class F>
    requires std::is_invocable_v<F&> || std::is_invocable_v<F&, float>
  TickHandler(F handler)
      : call_([handler = std::move(handler)]([[maybe_unused]] float elapsed) mutable {
          if constexpr (std::is_invocable_v<F&, float>) {
            return verdict(handler, elapsed);
          } else {
            return verdict(handler);
          }
        }) {}

  Tick operator()(float elapsed) const { return call_(elapsed); }

 private:
  template <class F, class... Args>
  static Tick verdict(F& handler, Args... args) {
    if constexpr (std::is_void_v<std::invoke_result_t<F&, Args...>>) {
      handler(args...);
      return Tick::again;
    } else {
      return handler(args...);
    }
  }

  std::function<Tick(float)> call_;
};

/// A set of named timers that end with it. Every node has one; a service holds its own.
class Timer {
 public:
  static constexpr std::string_view kDefaultTag = "sole";

  explicit Timer(Scheduler& scheduler) : scheduler_(scheduler) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { stopAll(); }

  /// Ticks every `interval` seconds, catching up within a frame; 0 is once a frame. Replaces the
  /// timer of that tag. `onEnd` runs only after a tick that returns `Tick::stop`.
  void start(std::string_view tag, float interval, TickHandler tick,
             std::function<void()> onEnd = {});
  void once(std::string_view tag, float delay, std::function<void()> callback);
  void stop(std::string_view tag);
  void stopAll();
  bool isRunning(std::string_view tag) const;

 private:
  Scheduler& scheduler_;
  std::map<std::string, std::weak_ptr<Job>, std::less<>> entries_;
};

}  // namespace pemo
