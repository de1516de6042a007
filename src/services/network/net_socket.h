#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/timer.h"
#include "platform/tcp_socket.h"
#include "protocol/packet.h"

namespace pemo {

class Log;
class Network;
struct Settings;

/// The one connection to the game server, as a stream of messages. It has no policy of its own.
class NetSocket {
 public:
  NetSocket(Network& network, Scheduler& scheduler, const Settings& settings, Log& log)
      : network_(network), settings_(settings), log_(log), timer_(scheduler) {}

  /// Connects to the current host. `onDone` runs once, in a later frame, unless `close` comes
  /// first. Failure is reported only when `timeout` has passed, which paces the retries.
  void connect(float timeout, std::function<void(bool connected)> onDone);
  void close();
  bool isConnecting() const;

  /// Sends a message (id and fields). False when there is no working connection.
  bool send(const std::string& message);
  /// One receive step: completes at most one head or one body, and gives the body if it did.
  std::optional<std::string> update();
  /// False once a receive step has found the connection lost.
  bool isOpen() const { return socket_.isOpen(); }

 private:
  void logSend(const std::string& message, int counter) const;

  Network& network_;
  const Settings& settings_;
  Log& log_;
  Timer timer_;
  TcpSocket socket_;
  ClientPacketWriter writer_;
  PacketReader reader_;
};

}  // namespace pemo
