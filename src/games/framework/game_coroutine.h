#pragma once

#include <functional>
#include <optional>

#include "engine/node.h"

namespace pemo {

/// A coroutine that a standalone-scene game drives by hand. It sleeps on the stage's scene, so
/// stopping the game's own actions leaves it running; it ends with this object at the latest.
class GameCoroutine {
 public:
  enum class Status { suspended, running, dead };
  using Body = std::function<Task(GameCoroutine&)>;

  /// The body begins with the first `resume`.
  GameCoroutine(Stage& stage, Body body);
  GameCoroutine(const GameCoroutine&) = delete;
  ~GameCoroutine();

  /// Continues at once, cutting a sleep short.
  void resume();
  /// For the body to await. `sleep` without seconds does not suspend.
  Task pause();
  Task sleep(std::optional<float> seconds = {});

  /// A flag for the body to check after each wait.
  void setStop(bool stop) { stop_ = stop; }
  bool isStop() const { return stop_; }
  Status getStatus() const;

  /// A delayed call that belongs to the stage's scene.
  static ActionHandle setTimeOut(Stage& stage, std::function<void()> callback, float seconds);
  static void stopTimeOut(const ActionHandle& handle) { handle.stop(); }

 private:
  Stage& stage_;
  Body body_;
  Coroutine coroutine_;
  ActionHandle timeOut_;
  bool running_ = false;
  bool stop_ = false;
};

}  // namespace pemo
