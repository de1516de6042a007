#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemo::sandbox {

/// A web server on 127.0.0.1. It answers on threads of its own, several requests at a time, so a
/// handler must lock whatever it shares.
class HttpServer {
 public:
  struct Request {
    std::string method;
    std::string path;                            ///< Decoded, without the query.
    std::map<std::string, std::string> params;   ///< Of the query and of a posted form.
    std::map<std::string, std::string> headers;  ///< By their names in lower case.
    std::string body;
    std::string from;  ///< The client's address and port.
  };

  /// A body that is made or read a piece at a time.
  struct Stream {
    std::uint64_t size = 0;
    /// The bytes from `offset` on, `most` at most. Giving none drops the connection.
    std::function<std::string(std::uint64_t offset, std::size_t most)> read;
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    std::map<std::string, std::string> headers;
    std::optional<Stream> stream;           ///< In place of `body`.
    std::optional<std::uint64_t> cutAfter;  ///< Drops the connection after so many body bytes.
    double delay = 0;     ///< Real seconds before the answer; `release` and shutting down end it.
    std::string refusal;  ///< Why the request is refused, if it is: one of the refusals.
  };

  using Handler = std::function<Reply(const Request&)>;

  /// A request that was not served: no route has its path (404), its handler refused it in its
  /// reply, or its handler threw (400), which a sound client never makes it do. It names the
  /// client as the request does, for the thread that keeps the accounts to say whom it concerns.
  struct Refusal {
    std::string userId;  ///< Of the request's parameters, as given; empty without one.
    std::string from;    ///< The client's address and port.
    std::string what;
    std::string why;
    bool isBadRequest = false;  ///< Its handler threw.
  };

  /// Serves at once. Port 0 picks a free one. Throws when the port cannot be had.
  explicit HttpServer(std::uint16_t port = 0);
  ~HttpServer();

  std::uint16_t port() const;
  /// "http://127.0.0.1:" with the port and `path`.
  std::string url(std::string_view path = {}) const;

  /// Adds or replaces the handler of GET and POST for a path. One that ends in "/" also serves what
  /// lies below it; the longest match wins, and without any the answer is 404.
  void route(std::string path, Handler handler);

  /// The refusals since the last call, oldest first, for the thread that keeps the console.
  std::vector<Refusal> takeRefusals();

  /// Lets the replies that are being delayed go now.
  void release();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pemo::sandbox
