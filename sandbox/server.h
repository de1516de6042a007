#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/network.h"
#include "platform/tcp_listener.h"
#include "protocol/packet.h"
#include "protocol/record.h"
#include "sandbox/accounts.h"

namespace pemo {
class Clock;
class Log;
}  // namespace pemo

namespace pemo::sandbox {

/// One client, for as long as its socket lasts.
class Connection {
 public:
  /// `number` tells it apart on the console until it signs in.
  Connection(TcpSocket socket, int number) : socket_(std::move(socket)), number_(number) {}

  template <Record R>
  void send(const R& record) {
    sendBytes(serverPacket(buildMessage(record)));
  }
  void sendBytes(std::string_view bytes) { outbox_ += bytes; }
  void sendRoleInfo() { send(player().role); }
  void sendMoney() { send(notify_money_update{.money = player().role.money}); }

  /// The signed-in account. Throws before the role login, which refuses the request.
  Account& player() const;
  bool isSignedInAs(const Account& account) const { return account_ == &account; }
  void signIn(Account& account) { account_ = &account; }
  /// The signed-in account's nickname and id, or the connection's number, for the console.
  std::string who() const;

 private:
  friend class Server;

  TcpSocket socket_;
  PacketReader reader_;
  std::string outbox_;
  int number_;
  Account* account_ = nullptr;
  int expectedCounter_ = 1;
  double nextHeartbeat_ = 0;
};

/// The game server's transport: it accepts clients, checks their packets and hands each request
/// to its handler. A request that its handler refuses by throwing goes to `Refusal`; a broken
/// packet stream or an unknown request is an error in the log.
class Server {
 public:
  struct Faults {
    bool silent = false;        ///< Nothing is read, answered or pushed; not even heartbeats.
    bool splitPackets = false;  ///< One byte goes out in each poll.
    bool muted = false;         ///< Requests take effect, but whatever would be sent is lost.
  };

  /// Told whom a refused request came from, the request's name and why it was refused.
  using Refusal =
      std::function<void(std::string_view who, std::string_view what, std::string_view why)>;

  /// Port 0 picks a free one.
  Server(std::uint16_t port, const Clock& clock, Log& log, Refusal refusal);

  std::uint16_t port() const { return port_; }
  void poll();

  /// Sets the handler of a request. A request has one: a second one is refused, naming the
  /// owners of both.
  template <Record Request>
  void on(std::function<void(Connection&, const Request&)> handler) {
    add(Request::kId, Request::kName, wrap(std::move(handler)));
  }
  template <class Owner, Record Request>
  void on(Owner* owner, void (Owner::*handler)(Connection&, const Request&)) {
    on<Request>(std::bind_front(handler, owner));
  }
  /// Names the owner of the handlers that are set from now on, for that refusal.
  void setOwner(std::string owner) { owner_ = std::move(owner); }

  // Tests script replies by putting a handler in place of the request's own.
  template <Record Request>
  void replace(std::function<void(Connection&, const Request&)> handler) {
    handlers_[Request::kId] = {"a test", std::string(Request::kName), wrap(std::move(handler))};
  }
  /// Answers every such request with the same reply.
  template <Record Request, Record Reply>
  void replace(Reply reply) {
    replace<Request>(
        [reply = std::move(reply)](Connection& client, const Request&) { client.send(reply); });
  }
  /// Takes every such request and answers nothing.
  template <Record Request>
  void replaceWithSilence() {
    replace<Request>([](Connection&, const Request&) {});
  }

  /// Sends to every client.
  template <Record R>
  void push(const R& record) {
    pushBytes(serverPacket(buildMessage(record)));
  }
  void pushBytes(std::string_view bytes);
  Connection* connectionOf(const Account& account);
  std::size_t connectionCount() const { return clients_.size(); }

  /// The latest requests of one kind, oldest first.
  template <Record Request>
  std::vector<Request> received() const {
    std::vector<Request> requests;
    for (const std::string& message : bodiesOf(Request::kId)) {
      ByteArray body(message);
      requests.push_back(decodeRecord<Request>(body));
    }
    return requests;
  }
  void forgetReceived() { received_.clear(); }

  void dropConnections() { clients_.clear(); }
  /// While it does not listen, the address is dead.
  void setListening(bool listening);

  Faults faults;

 private:
  void serve(Connection& client);
  void handle(Connection& client, std::string body);
  void flush(Connection& client) const;
  std::deque<std::string> bodiesOf(NetMsgType id) const;

  const Clock& clock_;
  Log& log_;
  Refusal refusal_;
  Network network_;
  std::optional<TcpListener> listener_;
  std::uint16_t port_;
  std::list<Connection> clients_;
  int accepted_ = 0;
  using Handler = std::function<void(Connection&, ByteArray&)>;
  struct Owned {
    std::string owner;
    std::string request;
    Handler handler;
  };

  template <Record Request>
  static Handler wrap(std::function<void(Connection&, const Request&)> handler) {
    return [handler = std::move(handler)](Connection& client, ByteArray& body) {
      handler(client, decodeRecord<Request>(body));
    };
  }
  void add(NetMsgType id, std::string_view name, Handler handler);

  std::string owner_ = "the sandbox";
  std::map<NetMsgType, Owned> handlers_;
  std::map<NetMsgType, std::deque<std::string>> received_;
};

}  // namespace pemo::sandbox
