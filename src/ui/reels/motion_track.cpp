/*
 * Keeps one node action alive across a chain of motions. `play` stores the next motion in the
 * shared `Chain`, and `advance` begins it, carrying unused time over. The action holds the chain
 * too, so a `stop` from inside `then` does not destroy it.
 */
#include "ui/reels/motion_track.h"

#include "base/log.h"
#include "engine/node.h"
#include "engine/scheduler.h"

namespace pemo {

/// The motions that follow each other inside one action of the node.
struct MotionTrack::Chain {
  std::optional<float> advance(Node& node, const Job& job, float dt) {
    while (!job.isStopped()) {
      if (!run) {
        if (!next) return dt;
        run = std::exchange(next, std::nullopt)->begin(node, job);
      }
      const std::optional<float> left = run(dt);
      if (!left || job.isStopped()) break;
      dt = *left;
      run = nullptr;
      // Emptied before the call, because a `play` inside it stores the next `then` here.
      if (const auto ended = std::exchange(then, nullptr)) {
        deciding = true;
        node.log().guard("action", ended);
        deciding = false;
      }
    }
    return std::nullopt;
  }

  ActionHandle action;
  Action::Run run;
  std::optional<Action> next;
  std::function<void()> then;
  bool deciding = false;
};

MotionTrack::MotionTrack(Node& node) : node_(node) {}

void MotionTrack::play(Action motion, std::function<void()> then) {
  // The chain is reused only from inside `then`; in mid-motion, `next` would wait for the old run
  // to end.
  if (!chain_ || !chain_->deciding || !chain_->action.isRunning()) {
    stop();
    chain_ = std::make_shared<Chain>();
    chain_->action = node_.runAction(Action([chain = chain_](Node& node, const Job& job) {
      return [chain, &node, &job](float dt) { return chain->advance(node, job, dt); };
    }));
  }
  chain_->next = std::move(motion);
  chain_->then = std::move(then);
}

void MotionTrack::stop() {
  if (chain_) std::exchange(chain_, nullptr)->action.stop();
}

}  // namespace pemo
