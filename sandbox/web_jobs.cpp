/*
 * Carries web requests from the HTTP server's threads to the thread that calls `run`, where the
 * work is done. The web thread queues a task and waits on its future; if `run` has not taken the
 * task within `patience`, it withdraws it and answers 503. One mutex guards the queue, the ids and
 * the list of dropped requests.
 */
#include "sandbox/web_jobs.h"

#include <algorithm>

namespace pemo::sandbox {
namespace {

constexpr int kUnavailable = 503;

}  // namespace

void WebJobs::route(HttpServer& web, std::string path, HttpServer::Handler work) {
  web.route(std::move(path), [this, work = std::move(work)](const HttpServer::Request& request) {
    // The task holds its own copies of the work and the request, so it depends on nothing of the
    // waiting thread.
    return queue(request, std::packaged_task<HttpServer::Reply()>(
                              [work, request] { return work(request); }));
  });
}

HttpServer::Reply WebJobs::queue(const HttpServer::Request& request,
                                 std::packaged_task<HttpServer::Reply()> task) {
  std::future<HttpServer::Reply> reply = task.get_future();
  std::uint64_t id = 0;
  {
    const std::scoped_lock lock(mutex_);
    id = nextId_++;
    jobs_.push_back({id, std::move(task)});
  }
  if (reply.wait_for(patience) != std::future_status::ready) {
    const std::scoped_lock lock(mutex_);
    // Under the lock the job is either still queued, and can be withdrawn before it has any
    // effect, or already taken by `run`, and then its real answer must be awaited. The id finds it
    // although the queue has shifted.
    const auto waiting = std::ranges::find(jobs_, id, &Job::id);
    if (waiting != jobs_.end()) {
      jobs_.erase(waiting);
      const auto user = request.params.find("user_id");
      dropped_.push_back(user == request.params.end()
                             ? request.path
                             : fmt::format("{} for user {}", request.path, user->second));
      return {.status = kUnavailable};
    }
  }
  // If the work threw, `get` throws the same exception here, on the web thread.
  return reply.get();  // Under way, or done: its answer is what happened.
}

void WebJobs::run(Log& log) {
  std::deque<Job> jobs;
  std::vector<std::string> dropped;
  {
    const std::scoped_lock lock(mutex_);
    dropped.swap(dropped_);
    // Held jobs stay queued until their web threads give up. Swapping lets the work run without
    // the lock, and what is queued meanwhile waits for the next run.
    if (!faults.held) jobs.swap(jobs_);
  }
  for (const std::string& what : dropped) {
    log.print(
        "Dropped a web request to {}: the game server did not take it within {} ms, so it "
        "was answered {}",
        what, patience.count(), kUnavailable);
  }
  // A `packaged_task` puts an exception into its future, so one failing job does not stop the
  // rest.
  for (Job& job : jobs) job.task();
}

}  // namespace pemo::sandbox
