#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pemo {

class Clock;
class Log;

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  enum class Method { get, post };

  static constexpr std::uint64_t kDefaultBodyLimit = 16 << 20;

  std::string url;  ///< http or https; so must every redirect be.
  Method method = Method::get;
  std::vector<HttpHeader> headers;
  std::string body;          ///< Of a POST; a form unless a header says otherwise.
  double timeout = 0;        ///< Seconds for the whole request; 0 is no limit.
  double stallTimeout = 30;  ///< Seconds in which nothing arrives.
  std::uint64_t bodyLimit = kDefaultBodyLimit;  ///< A longer reply is cut off and fails.

  /// When set, the body of a reply with status 200 goes here a piece at a time, during `poll`, and
  /// is not kept. It never gets more than `bodyLimit` bytes in all. False ends the request.
  std::function<bool(std::string_view piece)> sink;
};

struct HttpResponse {
  enum class Failure { none, transport, timedOut, tooLarge, refusedBySink };

  static constexpr int kOk = 200;

  Failure failure = Failure::none;  ///< `none` when a whole reply came, whatever its status.
  std::string reason;               ///< The failure in words, for the log.
  int status = 0;
  std::string url;      ///< Where the reply came from, after any redirects.
  std::string headers;  ///< The header block of that reply, as it came.
  std::string body;

  bool ok() const { return failure == Failure::none && status == kOk; }
};

/// Asynchronous HTTP and HTTPS, on the thread that polls it.
class HttpClient {
 public:
  using RequestId = std::uint64_t;  ///< Never 0.
  using Completion = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;

  /// `completion` runs exactly once, in a later `poll`, unless the request is cancelled or the
  /// client is destroyed first.
  virtual RequestId send(HttpRequest request, Completion completion) = 0;

  /// Neither the sink nor the completion is called again. Safe from inside either, and for a
  /// request that has ended.
  virtual void cancel(RequestId id) = 0;

  /// Once a frame.
  virtual void poll() = 0;

  /// True while a request is in flight, so that simulated time can wait for it.
  virtual bool busy() const = 0;
};

/// The real client, which verifies certificates. Time-outs are measured on `clock`; what a sink or
/// a completion throws goes to `log`.
std::unique_ptr<HttpClient> makeHttpClient(const Clock& clock, Log& log);

}  // namespace pemo
