#include "sandbox/web_jobs.h"

#include <algorithm>

namespace pemo::sandbox {
namespace {

constexpr int kUnavailable = 503;

}  // namespace

void WebJobs::route(HttpServer& web, std::string path, HttpServer::Handler work) {
  web.route(std::move(path), [this, work = std::move(work)](const HttpServer::Request& request) {
    return queue(
        std::packaged_task<HttpServer::Reply()>([work, request] { return work(request); }));
  });
}

HttpServer::Reply WebJobs::queue(std::packaged_task<HttpServer::Reply()> task) {
  std::future<HttpServer::Reply> reply = task.get_future();
  std::uint64_t id = 0;
  {
    const std::scoped_lock lock(mutex_);
    id = nextId_++;
    jobs_.push_back({id, std::move(task)});
  }
  if (reply.wait_for(patience) != std::future_status::ready) {
    const std::scoped_lock lock(mutex_);
    const auto waiting = std::ranges::find(jobs_, id, &Job::id);
    if (waiting != jobs_.end()) {
      jobs_.erase(waiting);
      return {.status = kUnavailable};
    }
  }
  return reply.get();  // Under way, or done: its answer is what happened.
}

void WebJobs::run() {
  std::deque<Job> jobs;
  {
    const std::scoped_lock lock(mutex_);
    if (faults.held) return;
    jobs.swap(jobs_);
  }
  for (Job& job : jobs) job.task();
}

}  // namespace pemo::sandbox
