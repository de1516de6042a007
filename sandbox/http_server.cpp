/*
 * Serves HTTP on loopback, with httplib doing the socket work and the registered handlers giving
 * the replies. On one of httplib's threads a request is converted to the class's own type,
 * answered by the handler its path leads to, held back if the reply asks for a delay, and filled
 * into the httplib response, whose body is then pulled piece by piece. Routes and refusals share
 * one mutex, which is not held while a handler runs. Shutting down has to end the delays before it
 * joins the serving thread.
 */
#include "sandbox/http_server.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "base/error.h"
#include "base/string_ex.h"

namespace pemo::sandbox {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kPieceSize = 256 << 10;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr std::size_t kRefusalsKept = 1000;

HttpServer::Request convert(const httplib::Request& source) {
  HttpServer::Request request{.method = source.method,
                              .path = source.path,
                              .params = {source.params.begin(), source.params.end()},
                              .body = source.body,
                              .from = fmt::format("{}:{}", source.remote_addr, source.remote_port)};
  // Lookups by lower-case name work however the client spells a header. Of a repeated header the
  // value met last stays.
  for (const auto& [name, value] : source.headers) {
    request.headers[StringEx::lower(name)] = value;
  }
  return request;
}

// Lets `fill` treat a plain body like a stream. The closure owns the bytes, since they are read
// after the reply itself is gone. `substr` shortens the last piece: of 5 bytes, offset 3 with
// `most` 10 gives 2.
HttpServer::Stream streamOf(std::string body) {
  const std::uint64_t size = body.size();
  return {size, [body = std::move(body)](std::uint64_t offset, std::size_t most) {
            return body.substr(offset, most);
          }};
}

void fill(httplib::Response& response, HttpServer::Reply reply) {
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  HttpServer::Stream stream = reply.stream ? *reply.stream : streamOf(std::move(reply.body));
  const std::uint64_t size = stream.size;
  if (size == 0) return;
  // The response still announces the full size. With `size` 1000 and `cutAfter` 300 the client is
  // promised 1000 bytes and the provider fails after 300, which drops the connection. A `cutAfter`
  // above `size` changes nothing.
  const std::uint64_t end = std::min(size, reply.cutAfter.value_or(size));
  response.set_content_provider(
      size, reply.contentType,
      [end, read = std::move(stream.read)](std::size_t offset, std::size_t wanted,
                                           httplib::DataSink& sink) {
        if (offset >= end) return false;
        // A body of 600 KiB goes out as 256, 256 and 88 KiB, so a large stream is never held in
        // memory whole.
        const std::string piece = read(offset, std::min({wanted, end - offset, kPieceSize}));
        // An empty piece must count as failure: the offset would not advance, and httplib would
        // ask for the same bytes again.
        return !piece.empty() && sink.write(piece.data(), piece.size());
      });
}

}  // namespace

class HttpServer::Impl {
 public:
  explicit Impl(std::uint16_t port) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
      fill(response, answer(convert(request)));
    };
    // The pattern takes every path, so unknown ones also reach `answer` and are recorded as
    // refusals.
    server_.Get(".*", serve).Post(".*", serve);
    server_.set_keep_alive_max_count(1);  // An idle connection would hold up the shutdown.
    server_.set_tcp_nodelay(true);
    server_.set_socket_options([](int socket) {  // The default lets two servers share a port.
      const int yes = 1;
      ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    // Binding comes before the thread starts, so a port that cannot be had throws here, while
    // there is no thread to join.
    const int bound = port == 0 ? server_.bind_to_any_port(kHost)
                                : (server_.bind_to_port(kHost, port) ? port : 0);
    require(bound > 0, "cannot listen on port {}", port);
    port_ = static_cast<std::uint16_t>(bound);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();  // Until then `stop` is ignored.
  }

  ~Impl() {
    // Set before `release`, so that a request which reaches its delay only afterwards does not
    // wait either. `join` would otherwise last as long as the longest delay.
    stopping_ = true;
    release();
    server_.stop();
    thread_.join();
  }

  std::uint16_t port() const { return port_; }

  void route(std::string path, Handler handler) {
    const std::lock_guard lock(mutex_);
    routes_[std::move(path)] = std::move(handler);
  }

  void release() {
    const std::lock_guard lock(mutex_);
    // A count and not a flag, so that one release ends the delays of requests already begun, while
    // later requests wait in full. It changes under the mutex, so a waiter cannot miss it between
    // its check and its sleep.
    ++releases_;
    released_.notify_all();
  }

  std::vector<Refusal> takeRefusals() {
    const std::lock_guard lock(mutex_);
    // Leaves an empty list behind, so each refusal is handed out once.
    return std::exchange(refusals_, {});
  }

 private:
  Reply answer(const Request& request) {
    // Read before the handler runs: a release that comes during its work then still cancels the
    // delay. If 4 is read here and a release makes it 5, the wait below ends at once.
    const int releasesBefore = releases_;
    // A copy, so `route` may replace the handler while this one is still running.
    const Handler handler = handlerFor(request.path);
    Reply reply{.status = kNotFound, .refusal = "no page has that path"};
    try {
      if (handler) reply = handler(request);
    } catch (const std::exception& failure) {
      refuse(request, failure.what(), true);
      // The new reply has no refusal text, which keeps the check below from recording the same
      // request twice.
      reply = {.status = kBadRequest};
    }
    if (!reply.refusal.empty()) refuse(request, reply.refusal, false);
    if (reply.delay > 0) {
      std::unique_lock lock(mutex_);
      // The wait gives up the mutex, so other requests and `release` can go on meanwhile.
      released_.wait_for(lock, std::chrono::duration<double>(reply.delay),
                         [&] { return stopping_ || releases_ != releasesBefore; });
    }
    return reply;
  }

  void refuse(const Request& request, std::string why, bool isBadRequest) {
    const auto user = request.params.find("user_id");
    Refusal refusal{.userId = user == request.params.end() ? "" : user->second,
                    .from = request.from,
                    .what = fmt::format("{} {}", request.method, request.path),
                    .why = std::move(why),
                    .isBadRequest = isBadRequest};
    const std::lock_guard lock(mutex_);
    // When the list is full the newest refusals are discarded, which bounds it if nobody collects
    // them.
    if (refusals_.size() < kRefusalsKept) refusals_.push_back(std::move(refusal));
  }

  Handler handlerFor(const std::string& path) {
    const std::lock_guard lock(mutex_);
    // Backwards, because a path sorts after each of its prefixes.
    for (auto route = routes_.rbegin(); route != routes_.rend(); ++route) {
      const std::string& start = route->first;
      // With routes "/a/" and "/a/b/", the path "/a/b/c" meets "/a/b/" first, while "/a/bc" falls
      // through to "/a/". The path "/a" matches neither, as it lacks the slash.
      if (path == start || (start.ends_with('/') && path.starts_with(start))) return route->second;
    }
    return {};
  }

  std::mutex mutex_;
  std::condition_variable released_;
  std::map<std::string, Handler> routes_;
  std::vector<Refusal> refusals_;
  // Atomic because `answer` reads it without the lock.
  std::atomic<int> releases_ = 0;
  std::atomic<bool> stopping_ = false;
  httplib::Server server_;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

HttpServer::HttpServer(std::uint16_t port) : impl_(std::make_unique<Impl>(port)) {}
// Defined here, where `Impl` is complete, as `unique_ptr` needs that to delete it.
HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::port() const { return impl_->port(); }

std::string HttpServer::url(std::string_view path) const {
  return fmt::format("http://{}:{}{}", kHost, port(), path);
}

void HttpServer::route(std::string path, Handler handler) {
  impl_->route(std::move(path), std::move(handler));
}

void HttpServer::release() { impl_->release(); }

std::vector<HttpServer::Refusal> HttpServer::takeRefusals() { return impl_->takeRefusals(); }

}  // namespace pemo::sandbox
