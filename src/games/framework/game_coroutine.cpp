/*
 * Runs a coroutine that is resumed by hand. A sleep is a pause plus a delayed call to `resume`, so
 * the timer and an early `resume` end it by the same path.
 */
#include "games/framework/game_coroutine.h"

#include "engine/stage.h"

namespace pemo {

GameCoroutine::GameCoroutine(Stage& stage, Body body)
    : stage_(stage), body_(std::move(body)), coroutine_(stage.scheduler(), body_(*this)) {}

GameCoroutine::~GameCoroutine() {
  stopTimeOut(timeOut_);
  coroutine_.cleanup();
}

void GameCoroutine::resume() {
  // Cancels the pending wake-up, which would otherwise resume the body again during a later wait.
  stopTimeOut(timeOut_);
  running_ = true;
  coroutine_.resume();
}

Task GameCoroutine::pause() {
  running_ = false;
  co_await WaitForResume();
}

Task GameCoroutine::sleep(std::optional<float> seconds) {
  if (!seconds) co_return;
  timeOut_ = setTimeOut(stage_, [this] { resume(); }, *seconds);
  co_await pause();
}

GameCoroutine::Status GameCoroutine::getStatus() const {
  // Checked first, because `running_` stays true when the body finishes.
  if (!coroutine_.isAlive()) return Status::dead;
  return running_ ? Status::running : Status::suspended;
}

ActionHandle GameCoroutine::setTimeOut(Stage& stage, std::function<void()> callback,
                                       float seconds) {
  return stage.scene().after(seconds, std::move(callback));
}

}  // namespace pemo
