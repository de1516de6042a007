#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"
#include "sandbox/http_server.h"

namespace pemo::sandbox {

/// Web requests whose work belongs to the game server's thread, since it touches the accounts. The
/// web server's thread queues each and waits; the game server's thread does them in its poll. A job
/// that has not begun when the patience runs out is dropped and answered 503, so that the client
/// never hears of a failure that later turns into a success; one that has begun is waited for. A
/// dropped job gets a line on the console at the next `run`.
class WebJobs {
 public:
  struct Faults {
    std::atomic<bool> held = false;  ///< The game server's thread takes no jobs, as if busy.
  };

  /// Serves `path` on `web` with `work`, which runs on the game server's thread.
  void route(HttpServer& web, std::string path, HttpServer::Handler work);
  /// On the game server's thread: does the jobs that wait, and tells `log` of those dropped.
  void run(Log& log);

  std::chrono::milliseconds patience{5000};
  Faults faults;

 private:
  struct Job {
    std::uint64_t id;
    std::packaged_task<HttpServer::Reply()> task;
  };

  HttpServer::Reply queue(const HttpServer::Request& request,
                          std::packaged_task<HttpServer::Reply()> task);

  std::mutex mutex_;
  std::deque<Job> jobs_;
  std::vector<std::string> dropped_;  ///< What was dropped, and for whom, for the console.
  std::uint64_t nextId_ = 0;
};

}  // namespace pemo::sandbox
