// Network, TcpSocket and TcpListener share one file so that Asio is compiled once.

#include <future>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "base/error.h"
#include "platform/network.h"
#include "platform/tcp_listener.h"
#include "platform/tcp_socket.h"

namespace pemo {
namespace {

using asio::ip::tcp;
using Endpoints = std::vector<tcp::endpoint>;
using State = TcpSocket::State;

// `TcpStream::send` compares this with what is queued before it adds more, so one large send may
// carry the queue beyond 32 MiB; the next is refused until polls have drained it enough.
constexpr std::size_t kUnsentLimit = 32 << 20;
constexpr std::size_t kReadSize = 64 << 10;

/// Looks a name up on a thread that nobody waits for. Asio's own asynchronous resolver joins its
/// thread when it is destroyed, which would stall a frame for as long as the name server is silent.
std::future<Endpoints> resolve(const std::string& host, std::uint16_t port) {
  std::promise<Endpoints> promise;
  auto future = promise.get_future();
  std::error_code notNumeric;
  if (const auto address = asio::ip::make_address(host, notNumeric); !notNumeric) {
    promise.set_value({{address, port}});
  } else if (host.empty()) {
    // An empty list stands for failure, here as for an unknown name; `connectTo` turns it into
    // `host_not_found`.
    promise.set_value({});
  } else {
    // The thread owns copies of all it uses, its `io_context` included, because the stream and the
    // network may be gone before the name server answers.
    std::thread([host, port, promise = std::move(promise)]() mutable {
      asio::io_context io;
      std::error_code unknown;
      const auto found = tcp::resolver(io).resolve(host, std::to_string(port),
                                                   tcp::resolver::numeric_service, unknown);
      promise.set_value(Endpoints(found.begin(), found.end()));
    }).detach();
  }
  return future;
}

// With `ipv6First`, found addresses A4, B6, C4 are tried as B6, A4, C4. Otherwise B6 is dropped,
// so a host with IPv6 addresses alone ends in `host_not_found`.
std::deque<tcp::endpoint> inOrderOfTrial(const Endpoints& found, AddressFamily family) {
  const auto isV6 = [](const tcp::endpoint& endpoint) { return endpoint.address().is_v6(); };
  std::deque<tcp::endpoint> order;
  if (family == AddressFamily::ipv6First)
    std::ranges::copy_if(found, std::back_inserter(order), isV6);
  std::ranges::remove_copy_if(found, std::back_inserter(order), isV6);
  return order;
}

}  // namespace

// Shared by the network, its streams and its listeners, so that the `io_context` outlives each
// socket made on it, even when `Network` goes first. The list holds weak pointers: dropping a
// `TcpSocket` is what ends its stream.
struct TcpContext {
  asio::io_context io{1};
  std::vector<std::weak_ptr<TcpStream>> streams;
};

class TcpStream : public std::enable_shared_from_this<TcpStream> {
 public:
  explicit TcpStream(std::shared_ptr<TcpContext> context)
      : context_(std::move(context)), socket_(context_->io) {}

  static std::shared_ptr<TcpStream> create(const std::shared_ptr<TcpContext>& context) {
    auto stream = std::make_shared<TcpStream>(context);
    context->streams.push_back(stream);
    return stream;
  }

  State state() const { return state_; }
  const std::string& failure() const { return failure_; }

  void connect(const std::string& host, std::uint16_t port, AddressFamily family) {
    lookup_ = resolve(host, port);
    family_ = family;
  }

  void adopt(tcp::socket accepted) {
    socket_ = std::move(accepted);
    onConnected({});
  }

  // Runs before the handlers in `Network::poll`. `get` empties the future, so `valid` is false
  // from then on and a lookup is used once.
  void poll() {
    if (state_ == State::open) flush();
    if (lookup_.valid() && lookup_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      connectTo(inOrderOfTrial(lookup_.get(), family_));
    }
  }

  bool send(std::string_view bytes) {
    if (state_ != State::open || unsent_.size() > kUnsentLimit) return false;
    unsent_ += bytes;
    return flush();
  }

  std::size_t receive(std::string& into, std::size_t most) {
    if (state_ != State::open || most == 0) return 0;
    std::array<char, kReadSize> buffer;
    std::error_code error;
    const std::size_t count = socket_.read_some(asio::buffer(buffer, most), error);
    // `would_block` only means that nothing has come yet. Any other error, the peer's orderly end
    // included, closes the stream, and `failure` keeps its text.
    if (error && error != asio::error::would_block) close(error);
    into.append(buffer.data(), count);
    return count;
  }

 private:
  void close(std::error_code reason) {
    std::error_code ignored;
    socket_.close(ignored);
    unsent_.clear();
    state_ = State::closed;
    failure_ = reason.message();
  }

  void connectTo(std::deque<tcp::endpoint> endpoints) {
    if (endpoints.empty()) return close(asio::error::host_not_found);
    const tcp::endpoint first = endpoints.front();
    endpoints.pop_front();
    // Tries one endpoint and leaves the rest to the handler. That holds a weak pointer, as a
    // strong one would keep a stream alive that its owner has already dropped; destroying the
    // socket cancels the attempt, and the handler then finds nobody.
    socket_.async_connect(
        first, [weak = weak_from_this(), rest = std::move(endpoints)](std::error_code error) {
          const auto self = weak.lock();
          if (!self) return;
          if (!error || rest.empty()) return self->onConnected(error);
          // A socket whose connect failed is closed before the next try, and `async_connect` opens
          // it anew for that endpoint's protocol.
          self->socket_.close(error);
          self->connectTo(rest);
        });
  }

  void onConnected(std::error_code error) {
    // Non-blocking mode is what keeps `read_some` and `write_some` from stalling the caller.
    // `no_delay` lets small messages go out without waiting for more to fill a packet.
    if (!error) socket_.non_blocking(true, error);
    if (!error) socket_.set_option(tcp::no_delay(true), error);
    if (error) return close(error);
    state_ = State::open;
  }

  /// A failed write leaves the socket open, so that the peer's last bytes can still be read.
  bool flush() {
    if (unsent_.empty()) return true;
    std::error_code error;
    unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
    if (!error || error == asio::error::would_block) return true;
    unsent_.clear();
    return false;
  }

  // Declared before `socket_`, so that it is destroyed after it: the socket needs its `io_context`
  // to the end.
  std::shared_ptr<TcpContext> context_;
  tcp::socket socket_;
  State state_ = State::connecting;
  AddressFamily family_ = AddressFamily::ipv4;
  std::future<Endpoints> lookup_;
  std::string unsent_;
  std::string failure_;
};

State TcpSocket::state() const { return stream_ ? stream_->state() : State::closed; }
std::string TcpSocket::failure() const { return stream_ ? stream_->failure() : std::string(); }
bool TcpSocket::send(std::string_view bytes) { return stream_ && stream_->send(bytes); }

std::size_t TcpSocket::receive(std::string& into, std::size_t most) {
  return stream_ ? stream_->receive(into, most) : 0;
}

void TcpSocket::close() { stream_.reset(); }

Network::Network() : context_(std::make_shared<TcpContext>()) {}

TcpSocket Network::connect(const std::string& host, std::uint16_t port, AddressFamily family) {
  const auto stream = TcpStream::create(context_);
  stream->connect(host, port, family);
  return TcpSocket(stream);
}

void Network::poll() {
  std::erase_if(context_->streams, [](const auto& stream) { return stream.expired(); });
  for (const auto& stream : context_->streams) stream.lock()->poll();
  // An `io_context` that ran out of work counts as stopped, and without `restart` the following
  // `poll` would run no handler.
  context_->io.restart();
  context_->io.poll();
}

bool Network::busy() const {
  return std::ranges::any_of(context_->streams, [](const auto& weak) {
    const auto stream = weak.lock();
    return stream && stream->state() == State::connecting;
  });
}

struct TcpListener::Acceptor {
  std::shared_ptr<TcpContext> context;
  tcp::acceptor socket{context->io};
};

TcpListener::TcpListener(Network& network, std::uint16_t port)
    : acceptor_(new Acceptor{network.context_}) {
  try {
    acceptor_->socket =
        tcp::acceptor(network.context_->io, tcp::endpoint(asio::ip::address_v4::loopback(), port));
    acceptor_->socket.non_blocking(true);
  } catch (const std::system_error& failure) {
    fail("cannot listen on port {}: {}", port, failure.code().message());
  }
}

TcpListener::~TcpListener() = default;

std::uint16_t TcpListener::port() const { return acceptor_->socket.local_endpoint().port(); }

std::optional<TcpSocket> TcpListener::accept() {
  std::error_code nobody;
  tcp::socket accepted = acceptor_->socket.accept(nobody);
  if (nobody) return std::nullopt;
  const auto stream = TcpStream::create(acceptor_->context);
  // `adopt` takes the same last step as an outgoing connect, so the socket is made non-blocking
  // and is open without a poll.
  stream->adopt(std::move(accepted));
  return TcpSocket(stream);
}

}  // namespace pemo
