#include "services/network/net_socket.h"

#include "base/log.h"
#include "engine/scheduler.h"
#include "platform/network.h"
#include "protocol/catalogue.h"
#include "services/config/settings.h"

namespace pemo {
namespace {

constexpr std::string_view kWatcher = "connect";

/// These come so often that they would drown the network log.
bool isChatter(NetMsgType id, bool incoming) {
  using enum NetMsgType;
  if (id == msg_notify_money_update || id == msg_req_jincan_hit_fish) return true;
  return incoming && (id == msg_notify_jincan_hit_fish || id == msg_notify_heartbeat);
}

}  // namespace

void NetSocket::connect(float timeout, std::function<void(bool)> onDone) {
  close();
  log_.print("开始连接scoket {} {}", settings_.GAME_SER_HOST, settings_.GAME_SER_PORT);
  const auto family =
      settings_.profile == Profile::ios ? AddressFamily::ipv6First : AddressFamily::ipv4;
  socket_ = network_.connect(settings_.GAME_SER_HOST,
                             static_cast<std::uint16_t>(settings_.GAME_SER_PORT), family);

  timer_.start(
      kWatcher, 0,
      [this, left = timeout](float dt) mutable {
        left -= dt;
        return socket_.isOpen() || left <= kTimeSlack ? Tick::stop : Tick::again;
      },
      [this, onDone = std::move(onDone)] {
        if (!socket_.isOpen()) close();
        onDone(socket_.isOpen());
      });
}

void NetSocket::close() {
  timer_.stop(kWatcher);
  socket_ = {};
  writer_ = {};
  reader_ = {};
}

bool NetSocket::isConnecting() const { return timer_.isRunning(kWatcher); }

bool NetSocket::send(const std::string& message) {
  if (isConnecting() || !socket_.isOpen()) return false;
  logSend(message, writer_.counter());
  const bool sent = socket_.send(writer_.write(message));
  if (!sent) log_.debug("----------send fail----------");
  return sent;
}

void NetSocket::logSend(const std::string& message, int counter) const {
  if (!settings_.flags.PRINT_NETWORK_LOG) return;
  ByteArray stream(message);
  const NetMsgType id = readMsgID(stream);
  if (isChatter(id, false)) return;
  log_.debug("---------- send [{}, {}], count = {}  {}", getMsgName(id), static_cast<int>(id),
             counter, dumpMessage(id, std::string_view(message).substr(sizeof id)));
}

std::optional<std::string> NetSocket::update() {
  if (isConnecting() || !socket_.isOpen()) return std::nullopt;
  std::string received;
  if (reader_.missing() > 0) socket_.receive(received, reader_.missing());

  std::optional<std::string> body;
  try {
    std::string_view bytes = received;
    body = reader_.step(bytes);
  } catch (const PacketTooLarge& failure) {
    log_.print("{}", failure.what());
    socket_.close();
  }
  if (body && body->size() >= sizeof(NetMsgType) && settings_.flags.PRINT_NETWORK_LOG) {
    ByteArray stream(*body);
    const NetMsgType id = readMsgID(stream);
    if (!isChatter(id, true))
      log_.debug("---------- recv [{}, {}]", getMsgName(id), static_cast<int>(id));
  }
  return body;
}

}  // namespace pemo
