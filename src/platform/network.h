#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/tcp_socket.h"

namespace pemo {

struct TcpContext;

enum class AddressFamily {
  ipv4,
  ipv6First,  ///< The host's IPv6 addresses, then its IPv4 ones.
};

/// Makes sockets and moves them on. It and all of its sockets and listeners belong to one thread;
/// they may be destroyed in any order.
class Network {
 public:
  Network();
  Network(const Network&) = delete;
  Network& operator=(const Network&) = delete;

  /// Starts to connect to a name or a numeric address, trying each of its addresses in turn. The
  /// socket is `connecting` at least until the next `poll`.
  TcpSocket connect(const std::string& host, std::uint16_t port,
                    AddressFamily family = AddressFamily::ipv4);

  /// Once a frame: advances the connects and writes out what the sockets still hold.
  void poll();

  /// True while a connect is in flight, so that simulated time can wait for it.
  bool busy() const;

 private:
  friend class TcpListener;
  std::shared_ptr<TcpContext> context_;
};

}  // namespace pemo
