// What a node runs over time: actions, timers and coroutines.

#include <algorithm>

#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/stage.h"

namespace pemo {
namespace {

constexpr std::string_view kUpdateTag = "node.update";

class ActionJob final : public Job {
 public:
  ActionJob(Node& node, const Action& action) : node_(node), action_(action) {}

 private:
  void step(float dt) override {
    // While the node is out of the scene, `dt` is dropped, so the action neither begins nor
    // advances and later goes on from where it was.
    if (!node_.isRunning()) return;
    if (!run_) run_ = action_.begin(node_, *this);
    if (run_(dt)) stop();
  }

  Node& node_;
  // A copy, since the job can outlive the action that `runAction` was given by reference.
  Action action_;
  Action::Run run_;
};

// A lambda's captures live in the closure, not in the coroutine it starts. Taken by value, `body`
// is kept in this wrapper's own frame until the inner task has ended.
Task keepingCaptures(std::function<Task()> body) { co_await body(); }

}  // namespace

void ActionHandle::stop() const {
  if (const auto job = job_.lock()) job->stop();
}

bool ActionHandle::isRunning() const {
  const auto job = job_.lock();
  return job && !job->isStopped();
}

void Node::own(OwnedJob job) {
  // Drops entries whose job is gone, so that a node running many short actions does not pile them
  // up.
  std::erase_if(jobs_, [](const OwnedJob& owned) { return owned.job.expired(); });
  jobs_.push_back(std::move(job));
}

void Node::stopJobs(const std::function<bool(const OwnedJob&)>& matches) {
  for (const OwnedJob& owned : jobs_) {
    if (matches(owned)) ActionHandle(owned.job).stop();
  }
}

ActionHandle Node::runAction(const Action& action, int tag) {
  // The empty handle counts as not running, so a `perform` on such a node has nothing to wait for.
  if (!isAlive()) return {};
  const auto job = std::make_shared<ActionJob>(*this, action);
  own({.job = job, .isAction = true, .tag = tag});
  stage_.scheduler().add(job);
  return ActionHandle(job);
}

void Node::setIdleAction(std::optional<Action> action) {
  idleRun_.stop();
  setPose(Pose::Layer::idle, {});
  idleAction_ = std::move(action);
  if (!idleAction_ || !isAlive()) return;
  const auto job = std::make_shared<ActionJob>(*this, *idleAction_);
  // `isAction` stays false, which keeps this job out of `stopAllActions`, `stopActionsByTag` and
  // `hasActions`.
  own({.job = job});
  stage_.scheduler().add(job);
  idleRun_ = ActionHandle(job);
  // The node may be drawn before the job's first step.
  idleAction_->begin(*this, *job)(0);
}

Wait Node::perform(const Action& action) {
  return WaitForFuncResult([handle = runAction(action)] { return !handle.isRunning(); });
}

ActionHandle Node::after(float seconds, std::function<void()> callback) {
  return runAction(act::sequence({act::delay(seconds), act::call(std::move(callback))}));
}

void Node::stopActionsByTag(int tag) {
  stopJobs([tag](const OwnedJob& owned) { return owned.isAction && owned.tag == tag; });
}

void Node::stopAllActions() { stopJobs(&OwnedJob::isAction); }

bool Node::hasActions() const {
  return std::ranges::any_of(jobs_, [](const OwnedJob& owned) {
    return owned.isAction && ActionHandle(owned.job).isRunning();
  });
}

void Node::startTimer(std::string_view tag, float interval, TickHandler tick,
                      std::function<void()> onEnd) {
  if (!isAlive()) return;
  if (!timer_) timer_ = std::make_unique<Timer>(stage_.scheduler());
  timer_->start(tag, interval, std::move(tick), std::move(onEnd));
}

void Node::onceTimer(std::string_view tag, float delay, std::function<void()> callback) {
  // The tick stops the timer at its first call, so `delay` passes once and `callback` runs as the
  // timer's end handler.
  startTimer(tag, delay, [] { return Tick::stop; }, std::move(callback));
}

void Node::stopTimer(std::string_view tag) {
  if (timer_) timer_->stop(tag);
}

void Node::onUpdate(std::function<void(float)> update) {
  if (!update) return stopTimer(kUpdateTag);
  startTimer(kUpdateTag, 0, std::move(update));
}

Coroutine Node::startCoroutine(Task body) {
  if (!isAlive()) return {};
  const Coroutine coroutine(stage_.scheduler(), std::move(body));
  // Must come before `resume`, which runs the body up to its first wait: if the body removes this
  // node, the job is already on the node's list.
  own({.job = coroutine.job()});
  coroutine.resume();
  return coroutine;
}

Coroutine Node::startCoroutine(std::function<Task()> body) {
  return startCoroutine(keepingCaptures(std::move(body)));
}

}  // namespace pemo
