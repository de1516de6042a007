#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/tracked.h"
#include "engine/timer.h"
#include "protocol/record.h"
#include "services/network/net_event.h"

namespace pemo {

class Frontend;
class HostBridge;
class LocalStr;
class NetSocket;
class Network;
class ServerList;
class UserData;
struct Settings;
struct notify_login_result;

/// Whether the busy overlay covers the screen until the reply has come.
enum class Busy { no, yes };

/// What becomes of a request that the line loses, unsent or unanswered.
enum class IfLost {
  drop,      ///< Nothing: a request that changes anything must never be done twice.
  askAgain,  ///< Sent again at `reconnect_success` while its owner lives: only for a request
             ///< that reads state and changes nothing.
};

inline constexpr int kServerId = 2;

/// Decides when the connection opens, closes and comes back. Every request goes through it.
class NetMgr : public Tracked {
 public:
  struct Needs {
    Log& log;
    Scheduler& scheduler;
    Network& network;
    const Settings& settings;
    const LocalStr& texts;
    HostBridge& host;
    MsgEvent& events;
    NetEvent& messages;
    ServerList& servers;
    UserData& user;
    Frontend& frontend;
  };

  explicit NetMgr(Needs needs);
  ~NetMgr() override;

  /// Sends a request. Without a connection, the login scene connects and then sends; anywhere else
  /// a reconnect starts, and the request is dropped unless it is to be asked again (`IfLost`).
  template <Record Request>
  void sendSyn(const Request& request) {
    send({.message = buildMessage(request)});
  }

  /// Also registers `handler` for the reply. It stays registered, once, as long as `owner` lives.
  template <Record Request, class Owner, class Class, Record Reply>
  void sendSyn(const Request& request, Owner* owner, void (Class::*handler)(const Reply&),
               Busy busy = Busy::no, IfLost ifLost = IfLost::drop) {
    send({buildMessage(request), Reply::kId, busy, *owner,
          [=, this] { needs_.messages.regEvent(owner, handler); }, ifLost});
  }

  /// `sendSyn<notify_x>(request, this, "token", lambda)`. While a lambda with that token is
  /// registered it is the one that runs, so it must not capture what differs between requests.
  template <Record Reply, Record Request, class Lambda>
  void sendSyn(const Request& request, const Tracked* owner, std::string token, Lambda handler,
               Busy busy = Busy::no, IfLost ifLost = IfLost::drop) {
    send({buildMessage(request), Reply::kId, busy, owner,
          [=, this] { needs_.messages.regEvent<Reply>(owner, token, handler); }, ifLost});
  }

  /// Waits for a reply whose handler, if it has any, is registered already.
  template <Record Reply, Record Request>
  void sendSyn(const Request& request, Busy busy) {
    send({.message = buildMessage(request), .reply = Reply::kId, .busy = busy});
  }

  bool isConnected() const { return connected_; }
  /// Closes the connection. A connect that is under way goes on.
  void close();
  /// Starts a reconnect, if a signed-in session has no connection and none is under way.
  void retryConnect();
  /// Queues a callback for the next `reconnect_success`.
  void addNetConnectCallback(std::function<void()> callback);
  void checkConnectStatus();
  /// Gives up the reconnect and every wait for a reply, so that none reaches into the next session.
  void endSession();
  /// Ends the session and refuses every later connect.
  void freeInstance();

  /// The requests written so far.
  std::size_t sentCount() const { return sentCount_; }
  /// The messages handed to their handlers so far, heartbeats aside.
  std::size_t receivedCount() const { return receivedCount_; }

 private:
  struct Outgoing {
    std::string message;
    NetMsgType reply{};
    Busy busy = Busy::no;
    Weak<const Tracked> owner;
    std::function<void()> registerHandler;
    IfLost ifLost = IfLost::drop;
  };

  /// A read to be asked again should the line lose it: `line` is the connection that it went out
  /// on, and 0 while it is unsent.
  struct Read {
    Outgoing outgoing;
    std::size_t line = 0;
  };

  struct Attempt {
    std::function<void()> onSuccess;
    std::function<void()> onFailure;
  };

  void send(Outgoing outgoing);
  void keepRead(const Outgoing& outgoing, std::size_t line);
  void askLostReadsAgain();
  void connect(Attempt attempt);
  void errorConnect(const Attempt& attempt);
  void pump(float dt);
  void dispatch(std::string body);
  void watchHeartbeat();
  void onLost();
  void tryReconnect();
  void onTryFailed();
  void loginAgain();
  void retryConnectRecv(const notify_login_result& reply);
  void onReconGameSuccess();

  Needs needs_;
  std::unique_ptr<NetSocket> socket_;
  Timer timer_;
  std::vector<std::function<void()>> reconnectCallbacks_;
  std::deque<Read> reads_;  ///< Oldest first.
  std::size_t line_ = 0;    ///< The connections made so far.
  bool connected_ = false;
  bool onGame_ = true;
  int silentSeconds_ = 0;
  int tries_ = 0;
  std::size_t sentCount_ = 0;
  std::size_t receivedCount_ = 0;
};

}  // namespace pemo
