#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace pemo {

class TcpStream;

/// One TCP connection, made by `Network` or `TcpListener`. No call ever waits, and there are no
/// time-outs: whoever has waited long enough closes the socket, or destroys it, which is the same.
class TcpSocket {
 public:
  enum class State {
    connecting,  ///< `Network::poll` moves it on to `open` or `closed`.
    open,
    closed,  ///< The connect failed, the connection was lost, or `close` was called.
  };

  /// A closed socket.
  TcpSocket() = default;
  explicit TcpSocket(std::shared_ptr<TcpStream> stream) : stream_(std::move(stream)) {}
  TcpSocket(TcpSocket&&) noexcept = default;
  TcpSocket& operator=(TcpSocket&&) noexcept = default;

  State state() const;
  bool isOpen() const { return state() == State::open; }
  /// Why the socket closed by itself, for the log.
  std::string failure() const;

  /// Takes all of the bytes or none; what the system has no room for goes out in later polls.
  /// False when the socket is not open, the connection is broken or the peer has long stopped
  /// reading.
  bool send(std::string_view bytes);

  /// Appends at most `most` of the bytes that have come, and gives their count. This is also what
  /// finds a lost connection: the state turns `closed` once the peer's last byte has been taken.
  std::size_t receive(std::string& into, std::size_t most);

  void close();

 private:
  std::shared_ptr<TcpStream> stream_;
};

}  // namespace pemo
