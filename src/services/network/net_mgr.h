#pragma once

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
  /// the request is dropped and a reconnect starts.
  template <Record Request>
  void sendSyn(const Request& request) {
    send({.message = buildMessage(request)});
  }

  /// Also registers `handler` for the reply. It stays registered, once, as long as `owner` lives.
  template <Record Request, class Owner, class Class, Record Reply>
  void sendSyn(const Request& request, Owner* owner, void (Class::*handler)(const Reply&),
               Busy busy = Busy::no) {
    send({buildMessage(request), Reply::kId, busy, *owner,
          [=, this] { needs_.messages.regEvent(owner, handler); }});
  }

  /// `sendSyn<notify_x>(request, this, "token", lambda)`. While a lambda with that token is
  /// registered it is the one that runs, so it must not capture what differs between requests.
  template <Record Reply, Record Request, class Lambda>
  void sendSyn(const Request& request, const Tracked* owner, std::string token, Lambda handler,
               Busy busy = Busy::no) {
    send({buildMessage(request), Reply::kId, busy, owner,
          [=, this] { needs_.messages.regEvent<Reply>(owner, token, handler); }});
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
  };

  struct Attempt {
    std::function<void()> onSuccess;
    std::function<void()> onFailure;
  };

  void send(Outgoing outgoing);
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
  bool connected_ = false;
  bool onGame_ = true;
  int silentSeconds_ = 0;
  int tries_ = 0;
  std::size_t sentCount_ = 0;
  std::size_t receivedCount_ = 0;
};

}  // namespace pemo
