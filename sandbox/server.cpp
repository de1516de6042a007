/*
 * Moves requests and replies between the game clients and the handlers, all within `poll`. Bytes
 * received become packet bodies, whose counter is checked before the message id picks a handler.
 * Handlers only append to outboxes, which are flushed after every client has been served, so a
 * push to another client leaves in the same round. A handler's exception goes to the refusal
 * callback, while a wrong counter costs the client its connection.
 */
#include "sandbox/server.h"

#include "base/clock.h"
#include "base/error.h"
#include "base/log.h"
#include "protocol/catalogue.h"
#include "protocol/records/login.h"

namespace pemo::sandbox {
namespace {

constexpr double kHeartbeatSeconds = 10;
constexpr std::size_t kReadLimit = 64 * 1024;
constexpr std::size_t kRequestsKept = 2000;
constexpr int kLastCounter = 255;

}  // namespace

Account& Connection::player() const {
  require(account_ != nullptr, "a request came before the role login");
  return *account_;
}

std::string Connection::who() const {
  return account_ ? account_->who() : fmt::format("connection {}, not signed in", number_);
}

Server::Server(std::uint16_t port, const Clock& clock, Log& log, Refusal refusal)
    : clock_(clock), log_(log), refusal_(std::move(refusal)), port_(port) {
  setListening(true);
}

void Server::setListening(bool listening) {
  // The old listener has to let go of the port before a new one can bind it. `port_` keeps the
  // number actually bound, so a port picked for 0 is the same after listening again. Clients
  // already connected stay.
  listener_.reset();
  if (listening) port_ = listener_.emplace(network_, port_).port();
}

void Server::poll() {
  while (auto socket = listener_ ? listener_->accept() : std::nullopt) {
    clients_.emplace_back(std::move(*socket), ++accepted_).nextHeartbeat_ =
        clock_.elapsed() + kHeartbeatSeconds;
  }
  // New clients are still accepted above, but they get no answer.
  if (faults.silent) return;
  for (Connection& client : clients_) {
    if (!log_.guard("sandbox", [&] { serve(client); })) client.socket_.close();
  }
  for (Connection& client : clients_) flush(client);
  // Closed clients go only after both loops, so neither loop loses the element it stands on.
  clients_.remove_if([](const Connection& client) { return !client.socket_.isOpen(); });
  network_.poll();
}

void Server::serve(Connection& client) {
  std::string bytes;
  client.socket_.receive(bytes, kReadLimit);
  for (std::string& body : client.reader_.feed(bytes)) {
    // An empty body counts as 0, which is never due, so it fails the check below.
    const int counter = body.empty() ? 0 : static_cast<std::uint8_t>(body.front());
    require(counter == client.expectedCounter_, "send counter {} where {} was due, from {}",
            counter, client.expectedCounter_, client.who());
    // The counter runs from 1 to 255 and skips 0: 254 % 255 + 1 gives 255, and 255 % 255 + 1 gives
    // 1.
    client.expectedCounter_ = counter % kLastCounter + 1;
    // This guard is separate from the one in `poll`: a failed message is logged here, and the
    // connection and its later messages carry on.
    log_.guard("sandbox", [&] { handle(client, body.substr(1)); });
  }
  if (clock_.elapsed() >= client.nextHeartbeat_) {
    client.nextHeartbeat_ = clock_.elapsed() + kHeartbeatSeconds;
    client.send(notify_heartbeat{});
  }
}

void Server::handle(Connection& client, std::string message) {
  ByteArray body(message);
  const NetMsgType id = readMsgID(body);
  auto& kept = received_[id];
  if (kept.size() == kRequestsKept) kept.pop_front();
  // Stored without its id, as `received` decodes from the first field. This happens before the
  // handler is looked up, so unknown and refused requests are kept too.
  kept.push_back(message.substr(sizeof id));

  const auto handler = handlers_.find(id);
  if (handler == handlers_.end()) {
    fail("UNKNOWN REQUEST {} from {}", dumpMessage(id, kept.back()), client.who());
  }
  try {
    // `readMsgID` has already moved `body` past the id, so the handler decodes from the first
    // field.
    handler->second.handler(client, body);
  } catch (const std::exception& refusal) {
    refusal_(client.who(), handler->second.request, refusal.what());
  }
}

void Server::add(NetMsgType id, std::string_view name, Handler handler) {
  // On a duplicate `try_emplace` leaves the first entry as it was, so the message can name both
  // owners.
  const auto [added, isNew] =
      handlers_.try_emplace(id, owner_, std::string(name), std::move(handler));
  require(isNew, "{} and {} both answer {}; a request has one handler", added->second.owner, owner_,
          name);
}

void Server::flush(Connection& client) const {
  if (faults.muted) client.outbox_.clear();
  if (client.outbox_.empty()) return;
  // With split packets a 40-byte outbox takes 40 polls to leave.
  const std::size_t count = faults.splitPackets ? 1 : client.outbox_.size();
  if (!client.socket_.send(std::string_view(client.outbox_).substr(0, count)))
    client.socket_.close();
  client.outbox_.erase(0, count);
}

void Server::pushBytes(std::string_view bytes) {
  for (Connection& client : clients_) client.sendBytes(bytes);
}

// The pointer holds only until the client is removed, which `poll` does once its socket is closed.
Connection* Server::connectionOf(const Account& account) {
  for (Connection& client : clients_) {
    if (client.isSignedInAs(account)) return &client;
  }
  return nullptr;
}

std::deque<std::string> Server::bodiesOf(NetMsgType id) const {
  const auto found = received_.find(id);
  return found == received_.end() ? std::deque<std::string>() : found->second;
}

}  // namespace pemo::sandbox
