#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/tcp_socket.h"

namespace pemo {

class Network;

/// Accepts connections on 127.0.0.1, without waiting.
class TcpListener {
 public:
  /// Port 0 picks a free one. Throws when the port cannot be had.
  TcpListener(Network& network, std::uint16_t port);
  ~TcpListener();

  std::uint16_t port() const;
  /// The next connection that waits, already open.
  std::optional<TcpSocket> accept();

 private:
  struct Acceptor;
  std::unique_ptr<Acceptor> acceptor_;
};

}  // namespace pemo
