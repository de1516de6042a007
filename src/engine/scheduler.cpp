#include "engine/scheduler.h"

#include <algorithm>

#include "base/log.h"

namespace pemo {

void Scheduler::step(float dt) {
  for (std::size_t i = 0, count = jobs_.size(); i < count; ++i) {
    Job& job = *jobs_[i];
    if (!job.isStopped() && !log_.guard("frame step", [&] { job.step(dt); })) job.stop();
  }
}

void Scheduler::sweep() {
  // Freeing a job runs the destructors of what it captured, and those may add jobs.
  std::vector<std::shared_ptr<Job>> stopped;
  for (auto& job : jobs_) {
    if (job->isStopped()) stopped.push_back(std::move(job));
  }
  if (!stopped.empty()) std::erase(jobs_, nullptr);
}

std::size_t Scheduler::jobCount() const {
  return std::ranges::count_if(jobs_, [](const auto& job) { return !job->isStopped(); });
}

}  // namespace pemo
